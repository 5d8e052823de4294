/*
 * Moves a classroom child through separate steps called from outside: the walk to the desk, then
 * the folding, which itself schedules the throw. Each step swaps one scene object for another,
 * such as seated legs for standing ones or the drawing for the plane. Smiles go through the
 * BabyControl on the same object, and a missing one is skipped.
 */
#include "game/levels/level3/DichuyenDenban.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/characters/BabyControl.h"
#include "game/characters/MouthBaby.h"

namespace game {

namespace {
void SetActiveIfSet(const engine::ObjectRef& o, bool on) {
  if (auto* x = o.Get()) x->SetActive(on);
}
}  // namespace

void DichuyenDenban::OnMouseDown() {
  if (GamePaused(*this)) return;
  if (auto* b = GetComponent<BabyControl>()) b->Smile();
}

void DichuyenDenban::Move() {
  SetActiveIfSet(Channgoi, false);
  SetActiveIfSet(Chandung, true);
  PlayClipOnce(Object(), audiomove, 1.f);
  // Takes the target's local position as the child's own, so the two need the same parent space
  // for the child to end on the mark. The walk lasts timemove seconds whatever the distance.
  if (auto* to = targetPos.Get())
    engine::Tween::MoveLocal(Object(), to->LocalPosition(), timemove).SetEase(engine::Ease::Linear);
}

void DichuyenDenban::Gapmaybay() {
  if (auto* drawing = ItemCurrent.Get()) GetWorld().Destroy(drawing);
  SetActiveIfSet(ItemMaybay, true);
  SetAnimatorState(Object(), 2);
  if (auto* b = GetComponent<BabyControl>())
    if (auto* mouth = b->mouthCtrl.Get()) mouth->mstate = MouthBaby::MyState::_Cuoi;
  // The folded plane stays in the hands for these 4 s; Phimaybay then removes it and switches on
  // the thrown one.
  Invoke(&DichuyenDenban::Phimaybay, 4.f);
}

void DichuyenDenban::Phimaybay() {
  if (auto* plane = ItemMaybay.Get()) GetWorld().Destroy(plane);
  SetActiveIfSet(ItemMaybay2, true);
  if (auto* b = GetComponent<BabyControl>()) b->Smile();
}

void DichuyenDenban::Reflect(engine::TypeBuilder<DichuyenDenban>& t) {
  t.Field("Channgoi", &DichuyenDenban::Channgoi);
  t.Field("Chandung", &DichuyenDenban::Chandung);
  t.Field("audiomove", &DichuyenDenban::audiomove);
  t.Field("targetPos", &DichuyenDenban::targetPos);
  t.Field("timemove", &DichuyenDenban::timemove);
  t.Field("ItemCurrent", &DichuyenDenban::ItemCurrent);
  t.Field("ItemMaybay", &DichuyenDenban::ItemMaybay);
  t.Field("ItemMaybay2", &DichuyenDenban::ItemMaybay2);
  t.Method("Move", &DichuyenDenban::Move);
  t.Method("Gapmaybay", &DichuyenDenban::Gapmaybay);
  t.Method("Phimaybay", &DichuyenDenban::Phimaybay);
}

}  // namespace game
