/*
 * Scripts Bella's part of a scene on top of the shared ChildWish steps. MuonAnkeo starts the wish,
 * Ankeo takes the candy and starts a timed chain in the other two children, and a tap starts a
 * second chain that ends with the popup. Both chains are coroutines that look up their targets
 * after the waits, and an unset target is skipped without stopping the chain.
 */
#include "game/characters/BellaControl.h"

#include "game/characters/BabyControl.h"
#include "game/characters/IvyControl.h"
#include "game/characters/JustinControl.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

namespace {
constexpr int kEat = 2;
constexpr float kTossAfterCandy = 4.f;
constexpr float kDanceAfterToss = 1.f;
constexpr float kSadAfterTap = 4.f;
constexpr float kTeacherAfterSad = 2.f;

// Does nothing for an unset child or one without a BabyControl.
void SadOn(const engine::Component* child) {
  if (!child) return;
  if (auto* baby = child->GetComponent<BabyControl>()) baby->Sad();
}
}  // namespace

void BellaControl::MuonAnkeo() { ShowThink(); }

void BellaControl::Ankeo() {
  Receive(kEat);
  // Counted from this call, Ivy acts at 4 s and Justin at 5 s.
  StartCoroutine(CacbeNghich());
}

engine::Routine BellaControl::CacbeNghich() {
  co_await engine::Wait(kTossAfterCandy);
  if (auto* ivy = IvyControl.Get()) ivy->TungBupbe();
  co_await engine::Wait(kDanceAfterToss);
  if (auto* justin = JustinControl.Get()) justin->Nhaymua();
}

void BellaControl::OnMouseDown() {
  // False leaves this component's own delayed calls running; a refused tap starts nothing.
  if (!TakeTap(false)) return;
  if (auto* candy = KeoActive.Get()) candy->Object().SetActive(true);
  StartCoroutine(ActiveXephinh());
}

engine::Routine BellaControl::ActiveXephinh() {
  // Longer than the 2 s of the smile that TakeTap starts, so its Stand has already run and cannot
  // wipe out the sad pose.
  co_await engine::Wait(kSadAfterTap);
  SadOn(this);
  SadOn(IvyControl.Get());
  SadOn(JustinControl.Get());
  co_await engine::Wait(kTeacherAfterSad);
  SetActiveIfSet(PopupMolly, true);
}

void BellaControl::Reflect(engine::TypeBuilder<BellaControl>& t) {
  ReflectWish(t);
  t.Field("KeoActive", &BellaControl::KeoActive);
  t.Field("IvyControl", &BellaControl::IvyControl);
  t.Field("JustinControl", &BellaControl::JustinControl);
  t.Field("PopupMolly", &BellaControl::PopupMolly);
  t.Method("MuonAnkeo", &BellaControl::MuonAnkeo);
  t.Method("Ankeo", &BellaControl::Ankeo);
}

}  // namespace game
