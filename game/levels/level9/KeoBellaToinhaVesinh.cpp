/*
 * Runs the toilet scene as a chain in which each step starts the next by a tween's end or a timer.
 * Bella glides in, a contact with the toilet seats her, and the reaching arm comes out with the
 * paper roll made the next step. The chain then waits until CloseTayLayGiayvesinh is called from
 * outside; countshow decides whether the arm reaches again or she gets up and goes to the
 * washbasin. Pose changes go through Poses, which keeps BabyControl and the animator in step. An
 * empty place reference ends the chain at that point, because the following step hangs on the
 * tween to it.
 */
#include "game/levels/level9/KeoBellaToinhaVesinh.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/kit/LevelSteps.h"

namespace game {

namespace {
void SetState(const engine::ObjectRef& object, int state) {
  if (engine::GameObject* o = object.Get()) SetAnimatorState(*o, state);
}
}  // namespace

// BabyControl gets both numbers for its later changes of mood, while the animator is set to the
// rest pose now. Without a BabyControl the picture still changes.
void KeoBellaToinhaVesinh::Poses(int rest, int happy) {
  if (BabyControl* b = babycontrol.Get()) {
    b->StateRest = rest;
    b->StateHappy = happy;
  }
  SetAnimatorState(Object(), rest);
}

void KeoBellaToinhaVesinh::MoveInScreen() {
  auto* begin = TransformBegin.Get();
  if (!begin) return;
  engine::Tween::Move(Object(), begin->Position(), 2.f)
      .OnComplete(Guarded(*this, [](KeoBellaToinhaVesinh& self) { ActivateNext(&self.Object()); }));
}

// Compares objects, not colliders, so whichever collider of the toilet she touches counts, and
// other contacts are ignored.
void KeoBellaToinhaVesinh::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* toilet = Nhavesinh.Get();
  if (!toilet || &other.Object() != toilet) return;
  SetState(Nhavesinh, 1);
  // One visit only: the toilet takes no more contacts.
  SetColliderEnabled(*toilet, false);
  // The drag stops before the code places her, so that the finger and the tween do not both set
  // her position.
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (BabyControl* b = babycontrol.Get()) {
    // Must be read before Poses below overwrites them with the seated pair; MoveToBonruatay puts
    // them back. A second contact would store the seated poses here as the standing ones.
    standingRest = b->StateRest;
    standingHappy = b->StateHappy;
  }
  Poses(stateSeated, stateSeatedHappy);
  // She jumps to 0.3 to the right of the seat and MoveToTarget glides her the rest: with the seat
  // at x = 1 she starts at 1.3 and takes 2 s to reach 1, while her size changes too.
  if (auto* seat = TransformNew.Get()) Object().SetPosition(seat->Position() + engine::Vec2{0.3f, 0});
  MoveToTarget();
}

void KeoBellaToinhaVesinh::GoTo(const engine::ObjectRef& place, void (KeoBellaToinhaVesinh::*then)()) {
  auto* target = place.Get();
  if (!target) return;
  // Both tweens last 2 s, and only the scale one carries the callback, so `then` runs once. Give
  // them different lengths and the next step could start while she is still moving.
  engine::Tween::Move(Object(), target->Position(), 2.f);
  engine::Tween::Scale(Object(), target->LocalScale(), 2.f)
      .OnComplete(Guarded(*this, [then](KeoBellaToinhaVesinh& self) { (self.*then)(); }));
}

void KeoBellaToinhaVesinh::MoveToTarget() { GoTo(TransformNew, &KeoBellaToinhaVesinh::MoveDone); }

void KeoBellaToinhaVesinh::MoveDone() {
  CelebrateStep(GetWorld(), &Object(), babycontrol.Get());
  SetState(Nhavesinh, 2);
  Invoke(&KeoBellaToinhaVesinh::ShowTayLayGiayvesinh, 4.f);
}

void KeoBellaToinhaVesinh::ShowTayLayGiayvesinh() {
  // The same number serves as rest and happy, so her body keeps the reaching pose whichever of the
  // two is asked for.
  Poses(stateReaching, stateReaching);
  if (auto* hand = Taylaygiayvesinh.Get()) {
    hand->SetActive(true);
    if (auto* slide = hand->GetComponent<TweenManager>()) slide->MoveToNewPosition(false);
  }
  Invoke(&KeoBellaToinhaVesinh::ActiveGiayVesinh, 1.f);
}

void KeoBellaToinhaVesinh::ActiveGiayVesinh() { ActivateNext(Giayvesinh); }

void KeoBellaToinhaVesinh::CloseTayLayGiayvesinh() {
  // Counted before the tests, so the first call sees 1 and celebrates at GiayVesinhNew1, and the
  // second sees 2 and celebrates at GiayVesinhNew2. The 3 s timer then reads the same counter to
  // choose what follows.
  ++countshow;
  if (countshow == 2) CelebrateStep(GetWorld(), GiayVesinhNew2.Get());
  else if (countshow == 1) CelebrateStep(GetWorld(), GiayVesinhNew1.Get());
  if (auto* hand = Taylaygiayvesinh.Get())
    if (auto* slide = hand->GetComponent<TweenManager>()) slide->MoveBackPositionDefault(false);
  Invoke(&KeoBellaToinhaVesinh::ShowTayLayGiayvesinhAgain, 3.f);
}

void KeoBellaToinhaVesinh::ShowTayLayGiayvesinhAgain() {
  if (countshow == 2) {
    DestroyIfThere(Taylaygiayvesinh);
    Poses(stateSeated, stateSeatedHappy);
    if (auto* b = babycontrol.Get()) b->Smile();
    DestroyIfThere(GiayVesinhNew2);
    SetState(Nhavesinh, 1);
    // The roll stays on its holder, as in any washroom; it only stops being a step.
    if (engine::GameObject* roll = Giayvesinh.Get()) {
      SetColliderEnabled(*roll, false);
      if (auto* drag = roll->GetComponent<DrapItem>()) drag->StopMove(true);
    }
    MoveToBonruatay();
  } else if (countshow == 1) {
    // After the first piece only the paper goes; the arm object is kept, since the second reach
    // slides it out again. It is destroyed in the branch for 2.
    DestroyIfThere(GiayVesinhNew1);
    ShowTayLayGiayvesinh();
  }
}

void KeoBellaToinhaVesinh::MoveToBonruatay() {
  Poses(standingRest, standingHappy);  // up from the seat
  GoTo(TransformNew2, &KeoBellaToinhaVesinh::ActiveBonruatay);
}

void KeoBellaToinhaVesinh::ActiveBonruatay() { ActivateNext(Bonruatay); }

void KeoBellaToinhaVesinh::Reflect(engine::TypeBuilder<KeoBellaToinhaVesinh>& t) {
  // These strings are the names the fields and methods are known by outside the code, so renaming
  // a member must leave them alone. ActiveBonruatay is reached only through GoTo's pointer, and
  // the standing poses are filled at the toilet contact, so neither is registered.
  t.Field("Nhavesinh", &KeoBellaToinhaVesinh::Nhavesinh);
  t.Field("TransformBegin", &KeoBellaToinhaVesinh::TransformBegin);
  t.Field("TransformNew", &KeoBellaToinhaVesinh::TransformNew);
  t.Field("TransformNew2", &KeoBellaToinhaVesinh::TransformNew2);
  t.Field("Taylaygiayvesinh", &KeoBellaToinhaVesinh::Taylaygiayvesinh);
  t.Field("Giayvesinh", &KeoBellaToinhaVesinh::Giayvesinh);
  t.Field("GiayVesinhNew1", &KeoBellaToinhaVesinh::GiayVesinhNew1);
  t.Field("GiayVesinhNew2", &KeoBellaToinhaVesinh::GiayVesinhNew2);
  t.Field("Bonruatay", &KeoBellaToinhaVesinh::Bonruatay);
  t.Field("babycontrol", &KeoBellaToinhaVesinh::babycontrol);
  t.Field("countshow", &KeoBellaToinhaVesinh::countshow);
  t.Field("stateSeated", &KeoBellaToinhaVesinh::stateSeated);
  t.Field("stateSeatedHappy", &KeoBellaToinhaVesinh::stateSeatedHappy);
  t.Field("stateReaching", &KeoBellaToinhaVesinh::stateReaching);
  t.Method("MoveInScreen", &KeoBellaToinhaVesinh::MoveInScreen);
  t.Method("MoveToTarget", &KeoBellaToinhaVesinh::MoveToTarget);
  t.Method("MoveDone", &KeoBellaToinhaVesinh::MoveDone);
  t.Method("ShowTayLayGiayvesinh", &KeoBellaToinhaVesinh::ShowTayLayGiayvesinh);
  t.Method("ActiveGiayVesinh", &KeoBellaToinhaVesinh::ActiveGiayVesinh);
  t.Method("CloseTayLayGiayvesinh", &KeoBellaToinhaVesinh::CloseTayLayGiayvesinh);
  t.Method("ShowTayLayGiayvesinhAgain", &KeoBellaToinhaVesinh::ShowTayLayGiayvesinhAgain);
  t.Method("MoveToBonruatay", &KeoBellaToinhaVesinh::MoveToBonruatay);
}

}  // namespace game
