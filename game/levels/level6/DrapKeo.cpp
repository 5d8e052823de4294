/*
 * Cuts the flower's bad spots one at a time. A trigger hit retires the spot, starts its cutting
 * figure and hides the scissors; CheckActive, called when the cut is over, either wakes them for
 * another spot or swaps in the trimmed flower. The enabled state of the three spot colliders is
 * the sole record of progress.
 */
#include "game/levels/level6/DrapKeo.h"

#include "game/characters/BabyControl.h"
#include "game/shell/SoundEffect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/HintList.h"
#include "game/minigames/PopupGhepHoa.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
// An unset or vanished collider counts as cut, so a flower with fewer spots can still be
// completed.
bool StillOn(const engine::Ref<engine::Collider2D>& spot) {
  auto* c = spot.Get();
  return c && c->Enabled();
}
}  // namespace

void DrapKeo::OnTriggerEnter2D(engine::Collider2D& other) {
  const engine::Ref<engine::Collider2D>* spots[] = {&Target1, &Target2, &Target3};
  const engine::ObjectRef* figures[] = {&Keo1, &Keo2, &Keo3};
  // The index k ties spot, figure and hint together: touching Target2 gives k = 1, hence Keo2 and
  // HelpEnds[1]. Any other collider leaves k at 3 and is ignored.
  int k = 0;
  while (k < 3 && spots[k]->Get() != &other) ++k;
  if (k == 3) return;

  // From here SpotsLeft counts this spot as cut, though its figure has yet to play.
  other.SetEnabled(false);
  if (auto* drag = GetComponent<DrapItem>()) drag->Land(DrapItem::LandAt::HomeAtOnce);
  if (auto* hints = GetComponent<ShowHelpMulti>()) {
    hints->CloseHelps();
    if (static_cast<std::size_t>(k) < hints->HelpEnds.size()) {
      if (auto* hint = hints->HelpEnds[static_cast<std::size_t>(k)].Get()) hint->SetActive(false);
      // The slot is emptied, not erased, so later hints keep their index: Target3 still finds its
      // own at 2.
      hints->HelpEnds[static_cast<std::size_t>(k)] = nullptr;
    }
  }
  if (auto* figure = figures[k]->Get()) figure->SetActive(true);
  Object().SetActive(false);
}

void DrapKeo::AimHintAtNextSpot() {
  auto* drag = GetComponent<DrapItem>();
  engine::GameObject* hand = drag ? drag->Help1.Get() : nullptr;
  auto* hint = hand ? hand->GetComponent<DragHint>() : nullptr;
  if (!hint) return;
  for (const auto* spot : {&Target1, &Target2, &Target3})
    if (StillOn(*spot)) {
      hint->target = &spot->Get()->Object();
      return;
    }
}

bool DrapKeo::SpotsLeft() const { return StillOn(Target1) || StillOn(Target2) || StillOn(Target3); }

void DrapKeo::CheckActive() {
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (SpotsLeft()) {
    // Aimed before waking, so the hint already points at an uncut spot: with Target1 off and
    // Target2 on, it takes Target2.
    AimHintAtNextSpot();
    if (auto* a = GetComponent<ActiveToPlay>()) a->Active();
    return;
  }
  if (auto* p = popupcontrol.Get()) p->ActiveItem();
  if (auto* old = HoaOld.Get()) GetWorld().Destroy(old);
  if (auto* trimmed = HoaNew.Get()) trimmed->SetActive(true);
  // Comes last because the steps above still read this component's fields.
  GetWorld().Destroy(&Object());
}

void DrapKeo::Reflect(engine::TypeBuilder<DrapKeo>& t) {
  t.Field("Target1", &DrapKeo::Target1);
  t.Field("Target2", &DrapKeo::Target2);
  t.Field("Target3", &DrapKeo::Target3);
  t.Field("Keo1", &DrapKeo::Keo1);
  t.Field("Keo2", &DrapKeo::Keo2);
  t.Field("Keo3", &DrapKeo::Keo3);
  t.Field("HoaOld", &DrapKeo::HoaOld);
  t.Field("HoaNew", &DrapKeo::HoaNew);
  t.Field("popupcontrol", &DrapKeo::popupcontrol);
  t.Field("soundplay", &DrapKeo::soundplay);
  t.Method("CheckActive", &DrapKeo::CheckActive);
}

}  // namespace game
