/*
 * Justin's part of the story runs as a chain of short steps that start each other through timers
 * or through the next character's script. Think starts the chain with ShowThink, and KeoRobot
 * calls Smile when the robot reaches him. References and components are looked up at the moment of
 * use, so one that is absent skips its own effect while the timers still run.
 */
#include "game/levels/level6/JustinChoiRobot.h"

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/characters/MouthBaby.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/level6/BellaChoiTau.h"

namespace game {

namespace {
void SetMouth(BabyControl* baby, MouthBaby::MyState state) {
  if (!baby) return;
  if (auto* mouth = baby->mouthCtrl.Get()) mouth->mstate = state;
}
}  // namespace

void JustinChoiRobot::ShowThink() {
  if (auto* bubble = mythink.Get()) bubble->SetActive(true);
  Invoke(&JustinChoiRobot::ShowThinkDone, 2.f);
}

void JustinChoiRobot::ShowThinkDone() {
  if (auto* p = popup.Get()) p->SetActive(true);
}

void JustinChoiRobot::DonePopup() {
  if (auto* robot = RobotDone.Get())
    if (auto* a = robot->GetComponent<ActiveToPlay>()) a->Active();
}

void JustinChoiRobot::Smile() {
  // The bubble is destroyed rather than hidden, because the wish is answered for good here.
  if (auto* bubble = mythink.Get()) GetWorld().Destroy(bubble);
  SetAnimatorState(Object(), 2);
  auto* baby = GetComponent<BabyControl>();
  SetMouth(baby, MouthBaby::MyState::_Cuoi);
  if (baby) baby->PlayAudioSmile();
  // Started outside the null checks, so Bella's turn comes even when no BabyControl is found.
  Invoke(&JustinChoiRobot::Next, 3.f);
}

void JustinChoiRobot::Next() {
  SetMouth(GetComponent<BabyControl>(), MouthBaby::MyState::_Binhthuong);
  SetAnimatorState(Object(), 3);
  if (auto* bella = Bella.Get())
    if (auto* wish = bella->GetComponent<BellaChoiTau>()) wish->ShowThink();
}

void JustinChoiRobot::Reflect(engine::TypeBuilder<JustinChoiRobot>& t) {
  t.Field("mythink", &JustinChoiRobot::mythink);
  t.Field("popup", &JustinChoiRobot::popup);
  t.Field("RobotDone", &JustinChoiRobot::RobotDone);
  t.Field("Bella", &JustinChoiRobot::Bella);
  t.Method("ShowThink", &JustinChoiRobot::ShowThink);
  t.Method("ShowThinkDone", &JustinChoiRobot::ShowThinkDone);
  t.Method("DonePopup", &JustinChoiRobot::DonePopup);
  t.Method("Smile", &JustinChoiRobot::Smile);
  t.Method("Next", &JustinChoiRobot::Next);
}

}  // namespace game
