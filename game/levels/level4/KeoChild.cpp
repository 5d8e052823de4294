/*
 * Carries one draggable child figure from its wish to its arrival. ShowThink puts up the bubble
 * and wakes the drag a second later, a press swaps the resting pose for the held one, and a
 * release books the way back to rest. Contact with an accepted collider cancels that booking,
 * switches on the figure waiting there and destroys this one. The flag `caught` lets this happen
 * once and closes the release path afterwards. The members steer the common sequence through
 * Rule(), AcceptedPlace() and HandOver(), and the last of these passes the turn to another child's
 * script.
 */
#include "game/levels/level4/KeoChild.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level4/ChildPlays.h"
#include "game/shell/SoundEffect.h"

namespace game {

void KeoChild::ShowThink() {
  SetActiveIfThere(Think, true);
  Invoke(&KeoChild::ActiveDrap, 1.f);
}

void KeoChild::ActiveDrap() { ActivateNext(&Object()); }

void KeoChild::OnMouseDown() {
  // A press during a pause or with the touch area off changes nothing, so the bubble and resting
  // pose stay as they are.
  if (GamePaused(*this) || !ColliderEnabled(Object())) return;
  SetActiveIfThere(Think, false);
  SetActiveIfThere(rootdrap, true);
  SetActiveIfThere(rootdf, false);
}

void KeoChild::OnMouseUp() {
  // Only a figure that is still in play: a caught one has its touch area off.
  if (caught || !ColliderEnabled(Object())) return;
  // The restore waits a second instead of running now, so the held pose stays on during the glide
  // home, and a contact made in that second can still cancel it.
  const Rules rule = Rule();
  if (!rule.restoreState) {
    Invoke(&KeoChild::BackupThink, 1.f);
    return;
  }
  // The scale runs evenly to 1 over the same second that BackupState waits. With a scaleDrap of
  // 1.22 the held pose is at about 1.11 after half a second, at 1 on arrival, and back at 1.22 for
  // the next press.
  if (rule.scaleHeldPose)
    if (engine::GameObject* held = rootdrap.Get())
      heldShrink = engine::Tween::Scale(*held, {1, 1}, 1.f).SetEase(engine::Ease::Linear);
  Invoke(&KeoChild::BackupState, 1.f);
}

void KeoChild::BackupThink() {
  SetActiveIfThere(rootdrap, false);
  SetActiveIfThere(rootdf, true);
  SetActiveIfThere(Think, true);
}

void KeoChild::BackupState() {
  SetActiveIfThere(Think, true);
  SetActiveIfThere(rootdrap, false);
  if (Rule().scaleHeldPose) {
    // The shrink ends in this same second; its last step must not undo the reset.
    heldShrink.Kill();
    // The pose is already switched off here, so the jump from 1 back to scaleDrap is not seen.
    if (engine::GameObject* held = rootdrap.Get()) held->SetLocalScale({scaleDrap, scaleDrap});
  }
  SetActiveIfThere(rootdf, true);
}

// Compares addresses, so only the very collider set in the scene counts. An empty Target matches
// nothing, because `other` is a reference and has a real address.
engine::Collider2D* KeoChild::AcceptedPlace(engine::Collider2D& other) {
  return &other == Target.Get() ? &other : nullptr;
}

void KeoChild::OnTriggerEnter2D(engine::Collider2D& other) {
  if (caught || IsDestroyed()) return;
  engine::Collider2D* target = AcceptedPlace(other);
  if (!target) return;
  // Set before any of the steps below, so a second contact while the figure still exists cannot
  // run the arrival again.
  caught = true;
  const Rules rule = Rule();
  CancelInvoke();  // a pending restore of the pose is dropped
  if (rule.destroyThink) DestroyIfThere(Think);
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(rule.destroyHint);
  SetActiveIfThere(New, true);
  if (rule.finishSound)
    if (SoundEffect* sound = soundplay.Get()) sound->PlayAudioFinishAction();
  if (EffDoneAction* effects = effManager.Get()) effects->CreatEff(New.Get());
  if (rule.smileNew)
    if (engine::GameObject* figure = New.Get())
      if (auto* baby = figure->GetComponent<BabyControl>()) baby->Smile();
  // Destroys the place actually taken, which AcceptedPlace may have chosen instead of Target.
  // KeoJustinToiBapbenh depends on this: the seat he leaves free has to remain for Ivy.
  if (rule.destroyTarget) GetWorld().Destroy(&target->Object());
  // Comes before this figure's own Destroy because the overrides read the references held in this
  // component.
  HandOver();
  GetWorld().Destroy(&Object());
}

// ---- the members ----

KeoChild::Rules KeoJustinToiNguago::Rule() const { return {.finishSound = true, .smileNew = false}; }
void KeoJustinToiNguago::Reflect(engine::TypeBuilder<KeoJustinToiNguago>& t) {
  ReflectChild(t, "ThinkNguago", "JustinNew", "ShowThinkNguago");
}

KeoChild::Rules KeoIvyToiXichdu::Rule() const { return {.finishSound = true, .smileNew = false}; }
void KeoIvyToiXichdu::Reflect(engine::TypeBuilder<KeoIvyToiXichdu>& t) {
  ReflectChild(t, "ThinkXichdu", "IvyNew", "ShowThinkXichdu");
}

KeoChild::Rules KeoBellaToiXichdu::Rule() const { return {.finishSound = true, .smileNew = false}; }
void KeoBellaToiXichdu::Reflect(engine::TypeBuilder<KeoBellaToiXichdu>& t) {
  ReflectChild(t, "ThinkXichdu", "BellaNew", "ShowThinkXichdu");
}

KeoChild::Rules KeoJustinToiBaicat::Rule() const { return {.restoreState = true, .scaleHeldPose = true}; }
void KeoJustinToiBaicat::HandOver() {
  // The field IvyChoiXichdu hides the class of the same name inside this member, hence the game::
  // in front of the type.
  if (engine::GameObject* ivy = IvyChoiXichdu.Get())
    if (auto* swing = ivy->GetComponent<game::IvyChoiXichdu>()) swing->DonePlay();
}
void KeoJustinToiBaicat::Reflect(engine::TypeBuilder<KeoJustinToiBaicat>& t) {
  ReflectChild(t, "ThinkBaicat", "JustinNew", "");
  t.Field("IvyChoiXichdu", &KeoJustinToiBaicat::IvyChoiXichdu);
}

KeoChild::Rules KeoIvyTuXichduToiBaicat::Rule() const { return {.restoreState = true, .scaleHeldPose = true}; }
void KeoIvyTuXichduToiBaicat::HandOver() {
  if (engine::GameObject* justin = Justin.Get())
    if (auto* next = justin->GetComponent<KeoJustinToiBapbenh>()) next->ShowThink();
}
void KeoIvyTuXichduToiBaicat::Reflect(engine::TypeBuilder<KeoIvyTuXichduToiBaicat>& t) {
  ReflectChild(t, "ThinkBaicat", "IvyNew", "");
  t.Field("Justin", &KeoIvyTuXichduToiBaicat::Justin);
}

KeoChild::Rules KeoJustinToiBapbenh::Rule() const { return {}; }
engine::Collider2D* KeoJustinToiBapbenh::AcceptedPlace(engine::Collider2D& other) {
  // Told apart here: by the hand-over the seat is on its way out and reads null.
  tookOther = &other == TargetOther.Get();
  if (tookOther) return &other;
  return KeoChild::AcceptedPlace(other);
}
// The seats are settled before Ivy's wish begins, so her target and hint already point at the free
// seat when she becomes draggable.
void KeoJustinToiBapbenh::HandOver() {
  engine::GameObject* ivy = Ivy.Get();
  auto* next = ivy ? ivy->GetComponent<KeoIvyToiBapbenh>() : nullptr;
  if (!next) return;
  if (tookOther) ChangeSides(*next);
  next->ShowThink();
}
void KeoJustinToiBapbenh::ChangeSides(KeoChild& ivy) {
  // Ivy takes the seat he did not (her own is the one he is on).
  engine::Collider2D* free = Target.Get();
  ivy.Target = free;
  if (auto* drag = ivy.GetComponent<DrapItem>())
    if (engine::GameObject* hand = drag->Help1.Get())
      if (auto* hint = hand->GetComponent<DragHint>()) hint->target = free ? &free->Object() : nullptr;
  // The figures already placed at the seats, and after the ride, change sides.
  auto swapPlaces = [](engine::GameObject* a, engine::GameObject* b) {
    // Both figures must exist or neither moves. The first position is kept aside because
    // SetPosition overwrites it: figures at x 3 and x 8 end at 8 and 3.
    if (!a || !b) return;
    const engine::Vec2 at = a->Position();
    a->SetPosition(b->Position());
    b->SetPosition(at);
  };
  engine::GameObject* justinSeat = New.Get();
  engine::GameObject* ivySeat = ivy.New.Get();
  swapPlaces(justinSeat, ivySeat);
  if (auto* ride = ivySeat ? ivySeat->GetComponent<Ivy_JustinChoiBapbenh>() : nullptr)
    swapPlaces(ride->JustinNew.Get(), ride->IvyNew.Get());
}
void KeoJustinToiBapbenh::Reflect(engine::TypeBuilder<KeoJustinToiBapbenh>& t) {
  ReflectChild(t, "ThinkBapbenh", "JustinNew", "ShowThinkBapbenh");
  t.Field("Ivy", &KeoJustinToiBapbenh::Ivy);
  t.Field("TargetOther", &KeoJustinToiBapbenh::TargetOther);
}

KeoChild::Rules KeoIvyToiBapbenh::Rule() const { return {}; }
void KeoIvyToiBapbenh::Reflect(engine::TypeBuilder<KeoIvyToiBapbenh>& t) {
  ReflectChild(t, "ThinkBapbenh", "IvyNew", "ShowThinkBapbenh");
}

KeoChild::Rules KeoBellaTuXichduToiBaicat::Rule() const {
  // With destroyTarget false the arrival leaves the sandpit's collider in place, and destroyHint
  // false reaches DrapItem as StopMove(false).
  return {.restoreState = true, .scaleHeldPose = true, .destroyHint = false, .destroyTarget = false};
}
void KeoBellaTuXichduToiBaicat::Reflect(engine::TypeBuilder<KeoBellaTuXichduToiBaicat>& t) {
  ReflectChild(t, "ThinkBaicat", "BellaNew", "");
}

// The bubble comes at 2 s and ShowThink adds its own second, so the figure can be dragged from
// about 3 s after Start.
void KeoJustin3ToiLaudai::Start() { Invoke(&KeoChild::ShowThink, 2.f); }
KeoChild::Rules KeoJustin3ToiLaudai::Rule() const { return {.restoreState = true, .destroyThink = false}; }
void KeoJustin3ToiLaudai::Reflect(engine::TypeBuilder<KeoJustin3ToiLaudai>& t) {
  // The last argument leaves `soundplay` unregistered; this member's rules keep finishSound off,
  // so the arrival does not read it.
  ReflectChild(t, "ThinkLaudai", "JustinNew", "ShowThinkLaudai", false);
}

}  // namespace game
