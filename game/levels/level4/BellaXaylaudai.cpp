/*
 * Takes Bella through the sandcastle as a chain of short steps, each of which either schedules the
 * next with Invoke or leaves it to a call from outside, such as an animation key frame. A wish
 * repeats one pattern: a bubble shows, the wanted item wakes 1 s later, and taking up the item
 * destroys the bubble and sets her animator state. The comforting hold runs apart from that chain,
 * in Update, adding up timedrag until comforted latches. Bubbles are destroyed after use, so each
 * wish can be shown just once.
 */
#include "game/levels/level4/BellaXaylaudai.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level4/ChildPlays.h"
#include "game/levels/level4/JustinChoiLaudaicat.h"
#include "game/shell/FinishScreen.h"

namespace game {

namespace {
// Shared by both of her flags: the wait before Justin's wish after flag 1, and before the finish
// screen after flag 3.
constexpr float kAfterFlag = 2.f;  // from a planted flag to what follows
}  // namespace

void BellaXaylaudai::Smile() {
  if (auto* baby = GetComponent<BabyControl>()) baby->Smile();
}

void BellaXaylaudai::State(int state) { SetAnimatorState(Object(), state); }

void BellaXaylaudai::Effect(engine::GameObject* place) {
  if (EffDoneAction* effects = effManager.Get()) effects->CreatEff(place);
}

void BellaXaylaudai::Start() { Invoke(&BellaXaylaudai::ShowThinkXocat, 2.f); }

void BellaXaylaudai::ShowThinkXocat() {
  SetActiveIfThere(ThinkXocat, true);
  Invoke(&BellaXaylaudai::ActiveXocat, 1.f);
}

// Serves both bucket wishes: the first, when she wants it brought, and the second, after the
// scooping, when it is to be turned out.
void BellaXaylaudai::ActiveXocat() { ActivateNext(Xocat); }

void BellaXaylaudai::DoneKeoXocatToiBella() {
  DestroyIfThere(ThinkXocat);
  Smile();
  Invoke(&BellaXaylaudai::ShowThinkXeng, 3.f);
}

void BellaXaylaudai::ShowThinkXeng() {
  SetActiveIfThere(ThinkXeng, true);
  Invoke(&BellaXaylaudai::ActiveXeng, 1.f);
}

void BellaXaylaudai::ActiveXeng() { ActivateNext(Xeng); }

void BellaXaylaudai::Runxuccat() {
  DestroyIfThere(ThinkXeng);
  State(2);
}

// The sand goes up 0.06 before the count is tested, so the fifth scoop lifts it too, 0.30 in all.
// Testing for equality makes the ending run once: a sixth call would make countfill 6 and return.
void BellaXaylaudai::FillCat() {
  if (engine::GameObject* sand = CatTrongxo.Get()) sand->SetPosition(sand->Position() + engine::Vec2{0, 0.06f});
  if (++countfill != kScoops) return;
  Effect(&Object());
  Smile();  // her happy pose ends the scooping
  Invoke(&BellaXaylaudai::ShowThinkXocat2, 3.f);
}

void BellaXaylaudai::ShowThinkXocat2() {
  SetActiveIfThere(ThinkXocat2, true);
  Invoke(&BellaXaylaudai::ActiveXocat, 1.f);
}

void BellaXaylaudai::DoXocat() {
  DestroyIfThere(ThinkXocat2);
  State(3);
}

void BellaXaylaudai::ShowLauDaicat() { SetActiveIfThere(Laudaicat, true); }

// Starts a timed run that needs no further input: the walk begins 3 s later, she arrives at 3.5 s,
// builds until 8.5 s, and the seesaw is told to end at 11.5 s.
void BellaXaylaudai::DoneDocat() {
  Effect(&Object());
  Smile();
  Invoke(&BellaXaylaudai::MoveToXaylaudai, 3.f);
}

// The walk takes 0.5 s whatever the distance, so a larger change of x means a faster walk. A null
// then means nothing follows the arrival.
void BellaXaylaudai::WalkTo(float localX, void (BellaXaylaudai::*then)()) {
  // Along her own ground line: local y stays (her parent may be anywhere).
  engine::Vec2 to{localX, Object().LocalPosition().y};
  auto tween = engine::Tween::MoveLocal(Object(), to, 0.5f).SetEase(engine::Ease::Linear);
  if (then) tween.OnComplete(Guarded(*this, [then](BellaXaylaudai& self) { (self.*then)(); }));
}

void BellaXaylaudai::MoveToXaylaudai() { WalkTo(buildX, &BellaXaylaudai::RunXaylaudai); }

// The castle's animation and her building pose start together, and the end is timed here at 5 s,
// so a change in the length of either animation needs this delay changed as well.
void BellaXaylaudai::RunXaylaudai() {
  if (engine::GameObject* castle = Laudaicat.Get()) SetAnimatorState(*castle, 1);
  State(4);
  Invoke(&BellaXaylaudai::DoneXaylaudai, 5.f);
}

void BellaXaylaudai::DoneXaylaudai() {
  Effect(Laudaicat.Get());
  Smile();
  WalkTo(asideX, nullptr);
  // Counted from the start of her step aside, not its end, so the call comes about 2.5 s after she
  // has stopped.
  Invoke(&BellaXaylaudai::Ivy_JustinPlayDone, 3.f);
}

void BellaXaylaudai::Ivy_JustinPlayDone() {
  if (Ivy_JustinChoiBapbenh* seesaw = ivy_justinchoibapbenh.Get()) seesaw->DonePlay();
}

// Two things must hold: the press belongs to a collider on her own object, and the pressed point
// lies inside her collider. A press owned by anything other than a collider is refused first.
bool BellaXaylaudai::HeldOnMe() const {
  const engine::Press press = engine::Input::GetPress();
  if (!press.held || press.owner != engine::PressOwner::Collider || !press.collider) return false;
  return &press.collider->Object() == &Object() && ColliderContains(Object(), press.world);
}

void BellaXaylaudai::Update() {
  if (comforted || GamePaused(*this) || !HeldOnMe()) return;
  // The hold adds up over several touches and is never reset.
  timedrag += GetWorld().Time().deltaTime;
  if (timedrag < kComfortSeconds) return;
  // Latched before the follow-up is scheduled, so later frames leave at the first test and the
  // popup is asked for once.
  comforted = true;
  SetActiveIfThere(HelpDrag, false);
  SetColliderEnabled(Object(), false);
  Smile();
  Invoke(&BellaXaylaudai::ShowPopup, 3.f);
}

void BellaXaylaudai::ShowPopup() { SetActiveIfThere(Popup, true); }

// Bella's two flags (1 and 3; Justin plants 2) are one step written once,
// given her thought, the flag, where it stands on the castle, her planting
// pose and what follows.
void BellaXaylaudai::ShowThinkFlag(engine::ObjectRef& think, void (BellaXaylaudai::*wake)()) {
  // The bubble comes first and wake runs 1 s later, so the flag cannot be taken before the wish
  // has been seen.
  SetActiveIfThere(think, true);
  Invoke(wake, 1.f);
}

void BellaXaylaudai::RunCamFlag(engine::ObjectRef& think, int plantState) {
  DestroyIfThere(think);
  State(plantState);
}

// The smile replaces the planting pose. The effect is placed at the flag on the castle, which the
// ShowCo step is meant to have switched on by then.
void BellaXaylaudai::DoneCamFlag(engine::ObjectRef& onCastle) {
  Smile();
  Effect(onCastle.Get());
}

// Flag 1 in order: bubble, flag awake 1 s later, planting pose 5, flag shown on the castle, then
// the smile, with Justin's wish 2 s after that.
void BellaXaylaudai::ShowThinkCo1() { ShowThinkFlag(ThinkCo1, &BellaXaylaudai::ActiveCo1); }
void BellaXaylaudai::ActiveCo1() { ActivateNext(Co1); }
void BellaXaylaudai::RunCamCo1() { RunCamFlag(ThinkCo1, 5); }
void BellaXaylaudai::ShowCo1TrenLaudai() { SetActiveIfThere(CoTrenLaudai1, true); }
void BellaXaylaudai::DoneCamCo1() {
  DoneCamFlag(CoTrenLaudai1);
  Invoke(&BellaXaylaudai::JustinShowThinkCamco, kAfterFlag);
}

void BellaXaylaudai::JustinShowThinkCamco() {
  if (JustinChoiLaudaicat* j = justin.Get()) j->ShowThinkCo();
}

// Flag 3 takes the same steps with pose 6, but ends the level instead of passing the turn on.
void BellaXaylaudai::ShowThinkCo3() { ShowThinkFlag(ThinkCo3, &BellaXaylaudai::ActiveCo3); }
void BellaXaylaudai::ActiveCo3() { ActivateNext(Co3); }
void BellaXaylaudai::RunCamCo3() { RunCamFlag(ThinkCo3, 6); }
void BellaXaylaudai::ShowCo3TrenLaudai() { SetActiveIfThere(CoTrenLaudai3, true); }
void BellaXaylaudai::DoneCamCo3() {
  DoneCamFlag(CoTrenLaudai3);
  FinishLevelAfter(finishsc, kAfterFlag);
}

// The strings are written separately from the members, so renaming a member leaves its registered
// name as it was. The comforted latch is not registered; other code reads it through Comforted().
void BellaXaylaudai::Reflect(engine::TypeBuilder<BellaXaylaudai>& t) {
  using B = BellaXaylaudai;
  t.Field("ThinkXocat", &B::ThinkXocat);
  t.Field("ThinkXeng", &B::ThinkXeng);
  t.Field("ThinkXocat2", &B::ThinkXocat2);
  t.Field("ThinkCo1", &B::ThinkCo1);
  t.Field("ThinkCo3", &B::ThinkCo3);
  t.Field("Xocat", &B::Xocat);
  t.Field("Xeng", &B::Xeng);
  t.Field("Co1", &B::Co1);
  t.Field("Co3", &B::Co3);
  t.Field("CatTrongxo", &B::CatTrongxo);
  t.Field("effManager", &B::effManager);
  t.Field("Laudaicat", &B::Laudaicat);
  t.Field("ivy_justinchoibapbenh", &B::ivy_justinchoibapbenh);
  t.Field("CoTrenLaudai1", &B::CoTrenLaudai1);
  t.Field("CoTrenLaudai3", &B::CoTrenLaudai3);
  t.Field("justin", &B::justin);
  t.Field("countfill", &B::countfill);
  t.Field("finishsc", &B::finishsc);
  t.Field("timedrag", &B::timedrag);
  t.Field("HelpDrag", &B::HelpDrag);
  t.Field("Popup", &B::Popup);
  t.Field("buildX", &B::buildX);
  t.Field("asideX", &B::asideX);
  t.Method("ShowThinkXocat", &B::ShowThinkXocat);
  t.Method("ActiveXocat", &B::ActiveXocat);
  t.Method("DoneKeoXocatToiBella", &B::DoneKeoXocatToiBella);
  t.Method("ShowThinkXeng", &B::ShowThinkXeng);
  t.Method("ActiveXeng", &B::ActiveXeng);
  t.Method("Runxuccat", &B::Runxuccat);
  t.Method("FillCat", &B::FillCat);
  t.Method("ShowThinkXocat2", &B::ShowThinkXocat2);
  t.Method("DoXocat", &B::DoXocat);
  t.Method("ShowLauDaicat", &B::ShowLauDaicat);
  t.Method("DoneDocat", &B::DoneDocat);
  t.Method("MoveToXaylaudai", &B::MoveToXaylaudai);
  t.Method("RunXaylaudai", &B::RunXaylaudai);
  t.Method("DoneXaylaudai", &B::DoneXaylaudai);
  t.Method("Ivy_JustinPlayDone", &B::Ivy_JustinPlayDone);
  t.Method("ShowPopup", &B::ShowPopup);
  t.Method("ShowThinkCo1", &B::ShowThinkCo1);
  t.Method("ActiveCo1", &B::ActiveCo1);
  t.Method("RunCamCo1", &B::RunCamCo1);
  t.Method("ShowCo1TrenLaudai", &B::ShowCo1TrenLaudai);
  t.Method("DoneCamCo1", &B::DoneCamCo1);
  t.Method("JustinShowThinkCamco", &B::JustinShowThinkCamco);
  t.Method("ShowThinkCo3", &B::ShowThinkCo3);
  t.Method("ActiveCo3", &B::ActiveCo3);
  t.Method("RunCamCo3", &B::RunCamCo3);
  t.Method("ShowCo3TrenLaudai", &B::ShowCo3TrenLaudai);
  t.Method("DoneCamCo3", &B::DoneCamCo3);
}

}  // namespace game
