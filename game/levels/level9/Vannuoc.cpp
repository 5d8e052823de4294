/*
 * Each press starts the water and the timers that end it, and count tells the first wash from the
 * rinse. Both endings share StopWater and differ in what they activate next: the soap or the
 * dryer. The tap cannot be pressed again until its collider is switched back on from outside.
 */
#include "game/levels/level9/Vannuoc.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/SceneSounds.h"
#include "game/characters/BabyControl.h"
#include "game/levels/kit/LevelSteps.h"

namespace game {

namespace {
void SetHandState(const engine::ObjectRef& hand, int state) {
  if (engine::GameObject* h = hand.Get()) SetAnimatorState(*h, state);
}
}  // namespace

void Vannuoc::OnMouseDown() {
  // Raised first, so the branches below see 1 on the first press and 2 on the second.
  ++count;
  if (TouchSoundPlayer* touch = TouchSoundPlayer::Find(GetWorld())) touch->PlaySoundTouch();
  SetActiveIfThere(WaterEff, true);
  engine::Log::Debug("press");
  // Off before the timers start, so a second tap cannot count as the rinse while the first water
  // is still running.
  SetColliderEnabled(Object(), false);
  SetAnimatorEnabled(Object(), false);
  SetActiveIfThere(myHelp, false);
  SetHandState(Hand, 1);
  StartLoop(Object(), audioeff);
  if (count == 1) {
    Invoke(&Vannuoc::NextState1, 6.f);
  } else if (count == 2) {
    // The lather goes at 4 s, with 2 s of water still to run before NextState2 stops it.
    Invoke(&Vannuoc::DestroyBubble, 4.f);
    Invoke(&Vannuoc::NextState2, 6.f);
  }
}

void Vannuoc::DestroyBubble() {
  DestroyIfThere(Bubble1);
  DestroyIfThere(Bubble2);
}

void Vannuoc::StopWater() {
  SetActiveIfThere(WaterEff, false);
  CelebrateStep(GetWorld(), effTransform.Get(), babycontrol.Get());
  StopLoop(Object());
  SetHandState(Hand, 0);
}

void Vannuoc::NextState1() {
  StopWater();
  // count is read when the timer fires, so the soap is skipped if another press has been counted
  // since.
  if (count == 1) ActivateNext(Soap);
}

void Vannuoc::NextState2() {
  StopWater();
  ActivateNext(Maysay);
}

void Vannuoc::Reflect(engine::TypeBuilder<Vannuoc>& t) {
  t.Field("WaterEff", &Vannuoc::WaterEff);
  t.Field("audioeff", &Vannuoc::audioeff);
  t.Field("Hand", &Vannuoc::Hand);
  t.Field("babycontrol", &Vannuoc::babycontrol);
  t.Field("effTransform", &Vannuoc::effTransform);
  t.Field("Soap", &Vannuoc::Soap);
  t.Field("Bubble1", &Vannuoc::Bubble1);
  t.Field("Bubble2", &Vannuoc::Bubble2);
  t.Field("Maysay", &Vannuoc::Maysay);
  t.Field("myHelp", &Vannuoc::myHelp);
  t.Field("count", &Vannuoc::count);
  t.Method("DestroyBubble", &Vannuoc::DestroyBubble);
  t.Method("NextState1", &Vannuoc::NextState1);
  t.Method("NextState2", &Vannuoc::NextState2);
}

}  // namespace game
