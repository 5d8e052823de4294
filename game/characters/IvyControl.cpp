/*
 * Runs Ivy's part of the play as short steps called from outside: the wish, the hug, the toss and
 * the tap. Two steps hand over to Justin: the hug starts his wish, and her tap makes him tappable.
 * The toss starts a laugh that renews itself through Invoke, so the tap has to cancel her delayed
 * calls.
 */
#include "game/characters/IvyControl.h"

#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/characters/JustinControl.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

namespace {
constexpr int kHug = 2;
// Same number as PlayPose() in the header; the two must change together, or the body would switch
// pose when she becomes tappable.
constexpr int kToss = 3;
constexpr float kLaughEvery = 2.f;
constexpr float kTappableAfterToss = 4.f;
}  // namespace

void IvyControl::MuonChoiBupbe() { ShowThink(); }

void IvyControl::OmBupbe() {
  Receive(kHug);
  if (auto* justin = JustinControl.Get()) justin->ShowThink();
}

void IvyControl::TungBupbe() {
  SetAnimatorState(Object(), kToss);
  SetMouth(MouthBaby::MyState::_Cuoi);
  Smile();
  // The laugh runs on beside this timer: she laughs at 0 s and 2 s, and goes on after becoming
  // tappable at about 4 s.
  Invoke(&IvyControl::CallActiveToFinishPlayToy, kTappableAfterToss);
}

// Each call books the next one, so a single call starts an endless laugh that lasts until the
// delayed calls are cancelled.
void IvyControl::Smile() {
  if (auto* baby = Baby()) baby->PlayAudioSmile();
  Invoke(&IvyControl::Smile, kLaughEvery);
}

void IvyControl::OnMouseDown() {
  // `true` cancels the pending Smile, which would otherwise keep her laughing. A refused tap
  // returns before Justin or the doll is touched.
  if (!TakeTap(true)) return;
  if (auto* justin = JustinControl.Get()) justin->CallActiveToFinishPlayToy();
  if (auto* doll = BupbeActive.Get()) doll->Object().SetActive(true);
}

void IvyControl::Reflect(engine::TypeBuilder<IvyControl>& t) {
  ReflectWish(t);
  t.Field("BupbeActive", &IvyControl::BupbeActive);
  t.Field("JustinControl", &IvyControl::JustinControl);
  t.Method("MuonChoiBupbe", &IvyControl::MuonChoiBupbe);
  t.Method("OmBupbe", &IvyControl::OmBupbe);
  t.Method("TungBupbe", &IvyControl::TungBupbe);
  t.Method("Smile", &IvyControl::Smile);
}

}  // namespace game
