/*
 * Reacts to the trigger contacts of the dragged sandpit things and passes the action on to the
 * script of the child concerned. Each handler compares the touched collider with its own target,
 * stops the drag, calls at most one BellaXaylaudai or JustinChoiLaudaicat method and destroys the
 * used thing. The bucket alone survives its first drop: DoneAction1 remembers that drop and opens
 * the second target.
 */
#include "game/levels/level4/SandTools.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level4/BellaXaylaudai.h"
#include "game/levels/level4/JustinChoiLaudaicat.h"

namespace game {

namespace {
// Null goes through: a missing figure and a figure without the script both give null, so callers
// need one test.
BellaXaylaudai* BellaOf(engine::GameObject* figure) {
  return figure ? figure->GetComponent<BellaXaylaudai>() : nullptr;
}
}  // namespace

void KeoXocatToiBella::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsDestroyed()) return;
  auto* drag = GetComponent<DrapItem>();
  // The field BabyControl hides the type of the same name inside this class, hence game:: in front
  // of the type.
  game::BabyControl* bella = BabyControl.Get();
  // The flag picks the step: before the first drop a contact with Target2 matches neither branch
  // and is ignored.
  if (!DoneAction1 && &other == Target.Get()) {
    DoneAction1 = true;
    if (drag) {
      drag->StopMove(false);
      drag->Help2 = HelpNext;
      // The travelling hand shows the second way from now on.
      if (engine::GameObject* hand = drag->Help1.Get())
        if (auto* hint = hand->GetComponent<DragHint>(); hint && Target2) hint->target = &Target2->Object();
    }
    // Snap first, so that the effect created for this object appears at the target; the target's
    // position must be read before it is destroyed below.
    Object().SetPosition(other.Object().Position());
    if (EffDoneAction* effects = effManager.Get()) effects->CreatEff(&Object());
    if (bella) bella->Smile();
    if (BellaXaylaudai* script = bella ? BellaOf(&bella->Object()) : nullptr) script->DoneKeoXocatToiBella();
    // The pop: start at 0.8 of the scale and bounce to 1 within one second.
    Object().SetLocalScale({0.8f, 0.8f});
    engine::Tween::Scale(Object(), {1, 1}, 1.f).SetEase(engine::Ease::InBounce);
    GetWorld().Destroy(&other.Object());
  } else if (DoneAction1 && &other == Target2.Get()) {
    if (drag) drag->StopMove(false);
    if (BellaXaylaudai* script = bella ? BellaOf(&bella->Object()) : nullptr) script->DoXocat();
    GetWorld().Destroy(&other.Object());
    GetWorld().Destroy(&Object());
  }
}

void KeoXocatToiBella::Reflect(engine::TypeBuilder<KeoXocatToiBella>& t) {
  t.Field("Target", &KeoXocatToiBella::Target);
  t.Field("Target2", &KeoXocatToiBella::Target2);
  t.Field("BabyControl", &KeoXocatToiBella::BabyControl);
  t.Field("effManager", &KeoXocatToiBella::effManager);
  t.Field("HelpNext", &KeoXocatToiBella::HelpNext);
  t.Field("DoneAction1", &KeoXocatToiBella::DoneAction1);
}

void KeoXengToiBella::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsDestroyed() || &other != Target.Get()) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  Object().SetPosition(other.Object().Position());
  if (BellaXaylaudai* script = BellaOf(Bella.Get())) script->Runxuccat();
  GetWorld().Destroy(&other.Object());
  // From here on her scooping animation shows the shovel in her hand.
  GetWorld().Destroy(&Object());
}

void KeoXengToiBella::Reflect(engine::TypeBuilder<KeoXengToiBella>& t) {
  t.Field("Target", &KeoXengToiBella::Target);
  t.Field("Bella", &KeoXengToiBella::Bella);
}

void DrapCoToChar::OnTriggerEnter2D(engine::Collider2D& other) {
  if (IsDestroyed() || &other != Target.Get()) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  engine::GameObject* planter = Char.Get();
  // The first flag set wins, so a flag with IsCo1 and IsCo2 both true goes to Bella; with none set
  // it is destroyed without telling anyone.
  if (IsCo1) {
    if (BellaXaylaudai* bella = BellaOf(planter)) bella->RunCamCo1();
  } else if (IsCo2) {
    if (auto* justin = planter ? planter->GetComponent<JustinChoiLaudaicat>() : nullptr) justin->RunCamCo2();
  } else if (IsCo3) {
    if (BellaXaylaudai* bella = BellaOf(planter)) bella->RunCamCo3();
  }
  GetWorld().Destroy(&Object());
}

void DrapCoToChar::Reflect(engine::TypeBuilder<DrapCoToChar>& t) {
  t.Field("Target", &DrapCoToChar::Target);
  t.Field("Char", &DrapCoToChar::Char);
  t.Field("IsCo1", &DrapCoToChar::IsCo1);
  t.Field("IsCo2", &DrapCoToChar::IsCo2);
  t.Field("IsCo3", &DrapCoToChar::IsCo3);
}

}  // namespace game
