/*
 * Runs the fastening of a seat belt as one coroutine started by a tap, then leaves the next step
 * to the subclass through the virtual Fastened. The base class handles touch, sound, part
 * rotations and the child's reaction. One subclass passes on to another child's belt or to Ivy,
 * while the other wakes itself on a timer and passes on to Bella.
 */
#include "game/levels/level2/ThatDayantoan.h"

#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/characters/BabyControl.h"
#include "game/characters/BellaControl.h"
#include "game/characters/IvyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/base/Settings.h"

namespace game {

namespace {
// Parts click at 0, 1 and 2 s after the tap; the wait after the third puts the effect, smile and
// hand-over at 3 s.
constexpr float kClickEvery = 1.f;
constexpr float kLastPartDegrees = 10.f;
constexpr float kSelfWakeAfter = 2.5f;
}  // namespace

void BeltToFasten::OnMouseDown() {
  if (GamePaused(*this)) return;
  // The collider goes off before the coroutine starts, so two Fasten runs cannot overlap. The
  // animator is stopped before the scale is reset, so that an animated scale cannot overwrite it.
  SetColliderEnabled(Object(), false);
  SetActiveIfThere(MyHelp, false);
  SetAnimatorEnabled(Object(), false);
  Object().SetLocalScale({1, 1});
  if (auto* baby = BabyControl.Get()) baby->Wait(false);
  StartCoroutine(Fasten());
}

// The sound setting affects the clip only; the part is turned either way. The angle is absolute,
// not added to the present one.
void BeltToFasten::Click(const engine::ObjectRef& part, float degrees) {
  if (SoundAllowed()) PlayClipOnce(Object(), audio_Thatday, 1.f);
  if (auto* p = part.Get()) p->SetLocalRotation(degrees);
}

engine::Routine BeltToFasten::Fasten() {
  Click(Dai1, 0);
  co_await engine::Wait(kClickEvery);
  Click(Dai2, 0);
  co_await engine::Wait(kClickEvery);
  Click(Dai3, kLastPartDegrees);
  co_await engine::Wait(kClickEvery);
  if (auto* e = EffManager.Get()) e->CreatEff(&Object());
  if (auto* baby = BabyControl.Get()) baby->Smile();
  Fastened();
}

// BabyNext chooses the branch, not DayantoanNext: a next belt set without a next child is not
// woken, and Ivy is asked instead.
void ThatDayantoan::Fastened() {
  if (engine::GameObject* next = BabyNext.Get()) {
    if (auto* baby = next->GetComponent<game::BabyControl>()) baby->Wait(true);
    ActivateNext(DayantoanNext);
  } else if (auto* ivy = IvyControl.Get()) {
    ivy->MuonChoiBupbe();
  }
}

// ReflectBelt registers the shared base fields for this type, so a field added to BeltToFasten
// belongs there and not in each subclass.
void ThatDayantoan::Reflect(engine::TypeBuilder<ThatDayantoan>& t) {
  ReflectBelt(t);
  t.Field("BabyNext", &ThatDayantoan::BabyNext);
  t.Field("DayantoanNext", &ThatDayantoan::DayantoanNext);
  t.Field("IvyControl", &ThatDayantoan::IvyControl);
}

void ThatDayantoan3::Start() { Invoke(&ThatDayantoan3::CallActive, kSelfWakeAfter); }

void ThatDayantoan3::CallActive() {
  if (auto* own = GetComponent<ActiveToPlay>()) own->Active();
  if (auto* baby = BabyControl.Get()) baby->Wait(true);
}

void ThatDayantoan3::Fastened() {
  if (auto* bella = BellaControl.Get()) bella->CallActiveToFinishPlayToy();
}

void ThatDayantoan3::Reflect(engine::TypeBuilder<ThatDayantoan3>& t) {
  ReflectBelt(t);
  t.Field("BellaControl", &ThatDayantoan3::BellaControl);
  t.Method("CallActive", &ThatDayantoan3::CallActive);
}

}  // namespace game
