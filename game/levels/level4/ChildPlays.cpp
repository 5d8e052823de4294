/*
 * Runs the children's turns on the play things as timed steps. A figure's start sets its thing
 * moving and queues one CallNext, whose HandOver looks up a script on the next figure: two of the
 * classes open a wish there, while BellaChoiXichdu ends Justin's play on the horse. DonePlay,
 * called by another script, then readies the figure for its own next move. The seesaw script does
 * not share that base and handles two children at once.
 */
#include "game/levels/level4/ChildPlays.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level4/KeoChild.h"

namespace game {

namespace {
BabyControl* Baby(engine::GameObject* figure) { return figure ? figure->GetComponent<BabyControl>() : nullptr; }
void SetState(const engine::Ref<engine::Animator>& animator, int state) {
  if (engine::Animator* a = animator.Get()) a->SetState(state);
}
}  // namespace

void ChildPlays::SetThingState(int state) { SetState(Ani, state); }

void ChildPlays::Start() {
  SetThingState(1);
  if (BabyControl* baby = Baby(&Object())) baby->SmileLoop();
  Invoke(&ChildPlays::CallNext, Times().callNextAfter);
}

void ChildPlays::CallNext() {
  if (engine::GameObject* next = Next.Get()) HandOver(*next);
}

void ChildPlays::DonePlay() {
  const Timing times = Times();
  // Both delays count from this call, not one from the other: on Ivy's swing she stands and her
  // bubble shows at 2 s, and she wakes at 3 s, so the wish is seen 1 s before it can be met. A
  // delay of 0 skips the timer and stands the child up within this call.
  if (times.standAfter > 0) Invoke(&ChildPlays::ShowThinkNext, times.standAfter);
  else ShowThinkNext();
  Invoke(&ChildPlays::ActiveDrap, times.wakeAfter);
}

void ChildPlays::ShowThinkNext() {
  if (BabyControl* baby = Baby(&Object())) baby->Stand();
  SetThingState(Times().restState);
  SetActiveIfThere(ThinkNext, true);
}

void ChildPlays::ActiveDrap() { ActivateNext(&Object()); }

void Justinchoinguago::HandOver(engine::GameObject& next) {
  if (auto* ivy = next.GetComponent<KeoIvyToiXichdu>()) ivy->ShowThink();
}
void Justinchoinguago::Reflect(engine::TypeBuilder<Justinchoinguago>& t) {
  ReflectPlay(t, "NguagoAni", "Think", "Ivy", "CallIvyThink");
}

void IvyChoiXichdu::HandOver(engine::GameObject& next) {
  if (auto* bella = next.GetComponent<KeoBellaToiXichdu>()) bella->ShowThink();
}
void IvyChoiXichdu::Reflect(engine::TypeBuilder<IvyChoiXichdu>& t) {
  ReflectPlay(t, "XichduAni", "ThinkNext", "Bella", "CallBellaThink");
}

void BellaChoiXichdu::HandOver(engine::GameObject& next) {
  if (auto* justin = next.GetComponent<Justinchoinguago>()) justin->DonePlay();
}
void BellaChoiXichdu::Reflect(engine::TypeBuilder<BellaChoiXichdu>& t) {
  ReflectPlay(t, "XichduAni", "ThinkNext", "Justin", "JustinPlayNext");
}

void Ivy_JustinChoiBapbenh::Start() {
  SetState(BapbenhAni, 1);
  if (BabyControl* ivy = Baby(&Object())) ivy->SmileLoop();
  if (BabyControl* justin = Baby(Justin.Get())) justin->SmileLoop();
  Invoke(&Ivy_JustinChoiBapbenh::BellaDonePlay, 4.f);
}

// The seesaw's animator keeps state 1 here; only DonePlay sets it to 0.
void Ivy_JustinChoiBapbenh::BellaDonePlay() {
  if (BabyControl* ivy = Baby(&Object())) ivy->Stand();
  if (BabyControl* justin = Baby(Justin.Get())) justin->Stand();
  if (engine::GameObject* bella = Bella.Get())
    if (auto* swing = bella->GetComponent<BellaChoiXichdu>()) swing->DonePlay();
}

void Ivy_JustinChoiBapbenh::DonePlay() {
  SetState(BapbenhAni, 0);
  SetActiveIfThere(IvyNew, true);
  SetActiveIfThere(JustinNew, true);
  DestroyIfThere(Justin);
  // Its own figure goes last, since the steps above still read this component's references.
  GetWorld().Destroy(&Object());
}

void Ivy_JustinChoiBapbenh::Reflect(engine::TypeBuilder<Ivy_JustinChoiBapbenh>& t) {
  t.Field("BapbenhAni", &Ivy_JustinChoiBapbenh::BapbenhAni);
  t.Field("Justin", &Ivy_JustinChoiBapbenh::Justin);
  t.Field("Bella", &Ivy_JustinChoiBapbenh::Bella);
  t.Field("JustinNew", &Ivy_JustinChoiBapbenh::JustinNew);
  t.Field("IvyNew", &Ivy_JustinChoiBapbenh::IvyNew);
  t.Method("BellaDonePlay", &Ivy_JustinChoiBapbenh::BellaDonePlay);
  t.Method("DonePlay", &Ivy_JustinChoiBapbenh::DonePlay);
}

}  // namespace game
