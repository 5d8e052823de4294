/*
 * Runs the bus stop as a chain of tweens and timed calls. MoveBus brings the bus in, and its
 * arrival opens the door and wakes Justin. Each tap boards one child and wakes the next at once,
 * so walks can overlap. When Ivy is seated, timers close the door, drive the bus off and hand over
 * to Gr2. Drive and Board carry the shared motion, and the methods named Done continue the chain
 * after a motion ends.
 */
#include "game/levels/level2/DonHocsinh.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/effects/EffDoneAction.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level2/BusParts.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
constexpr float kArriveX = 4.35f;
constexpr float kArriveSeconds = 5.f;
// The camera sets off 2 s into the drive and needs 3 s, so it comes to rest together with the bus
// at 5 s.
constexpr float kCameraAfter = 2.f;
constexpr float kCameraX = 2.6f;
constexpr float kCameraSeconds = 3.f;
// The boarding takes 3 s: along the pavement to below the door, up onto its
// lower step, then up the steps into the doorway.
constexpr float kAlongSeconds = 2.f;
// These three add up to the 3 s boarding: 2 + 0.4 + 0.6. Board's closing delay uses the same sum,
// so changing one of them moves the seating along with it.
constexpr float kOntoStepSeconds = 0.4f;
constexpr float kStepInSeconds = 0.6f;
const engine::Vec2 kSeatedScale{0.4f, 0.4f};
const engine::Vec2 kUpTheSteps{0, 0.2f};
constexpr int kWalking = 2;
constexpr float kDoorClosesAfterSeated = 1.f;
constexpr float kLeaveAfterSeated = 2.f;
// 2 units past the stop at 4.35.
constexpr float kLeaveX = 6.35f;
constexpr float kLeaveSeconds = 3.f;
// Shorter than the 3 s drive, so the view changes while the bus is still moving.
constexpr float kInsideAfterLeaving = 2.8f;
}  // namespace

// Moves the bus along x only, keeping its current local height. With thenStand the arrival calls
// BusMoveDone, which opens the door; the departure passes false so that the door stays shut and no
// child is woken again.
void DonHocsinh::Drive(float toX, float seconds, bool thenStand) {
  engine::GameObject* bus = Bus.Get();
  if (!bus) return;
  StartLoop(Object(), audioBusMove);
  SetAnimatorState(*bus, kBusDriving);
  auto tween = engine::Tween::MoveLocal(*bus, {toX, bus->LocalPosition().y}, seconds);
  if (thenStand) tween.OnComplete(Guarded(*this, [](DonHocsinh& me) { me.BusMoveDone(); }));
}

void DonHocsinh::MoveBus() {
  Drive(kArriveX, kArriveSeconds, true);
  Invoke(&DonHocsinh::CameraMove, kCameraAfter);
}

void DonHocsinh::CameraMove() {
  engine::GameObject* camera = Camera.Get();
  if (!camera) return;
  // The target keeps the camera's world height: the camera has no parent here.
  engine::Tween::MoveLocal(*camera, {kCameraX, camera->Position().y}, kCameraSeconds);
}

void DonHocsinh::BusMoveDone() {
  if (auto* bus = Bus.Get()) SetAnimatorState(*bus, kBusStanding);
  SetActiveIfThere(Door, true);
  ActivateNext(Justin);
}

// Sends one child through three moves in a row, then calls done. The moves are chained by their
// completions, while done hangs on a separate delay of the same total length.
void DonHocsinh::Board(engine::ObjectRef& child, const engine::ObjectRef& seat, void (DonHocsinh::*done)()) {
  engine::GameObject* walker = child.Get();
  engine::GameObject* door = Door.Get();
  if (!walker || !seat.Get() || !door) {
    // The checker faults a scene without them; this is the same said at run time.
    engine::Log::Error(std::string("DonHocsinh: no one can board: ") +
                       (!walker ? "the child" : !seat.Get() ? "the child's seat" : "the bus's Door") + " is not set");
    return;
  }
  // A second tap during the walk must not start another boarding.
  SetColliderEnabled(*walker, false);
  std::vector<engine::SpriteRenderer*> sprites = DrawInFrontOfBus(*walker);
  SetAnimatorEnabled(*walker, true);
  SetAnimatorState(*walker, kWalking);
  // Smaller as it goes: the bus stands beyond the pavement.
  const engine::Vec2 doorway = door->Position();
  // The shrinking ends with the walk along the pavement, so the child already has its seated size
  // when it climbs.
  engine::Tween::Scale(*walker, kSeatedScale, kAlongSeconds).SetEase(engine::Ease::Linear);
  // The doorway position and the sprite list are copied into the lambda, because it runs 2.4 s
  // later, long after Board has returned.
  auto stepIn = [walker, doorway, sprites] {
    // Into the dark doorway, fading: never seen through the body.
    engine::Tween::Move(*walker, doorway + kUpTheSteps, kStepInSeconds).SetEase(engine::Ease::Linear);
    // The fade starts from the first sprite's alpha and gives all the moved sprites the same
    // value. A child without sprites reads as 0.
    engine::Tween::Float(
        *walker, [sprites] { return sprites.empty() ? 0.f : sprites.front()->color.a; },
        [sprites](float a) {
          for (auto* sprite : sprites) sprite->color.a = a;
        },
        0.f, kStepInSeconds)
        .SetEase(engine::Ease::Linear);
  };
  // The first leg changes x only: the child keeps its own height until it stands below the door,
  // then goes straight up.
  engine::Tween::Move(*walker, {doorway.x, walker->Position().y}, kAlongSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([walker, doorway, stepIn] {
        engine::Tween::Move(*walker, doorway, kOntoStepSeconds).SetEase(engine::Ease::Linear).OnComplete(stepIn);
      });
  // 3 s after the tap the child has faded out, so swapping it for the seated one does not show.
  engine::Tween::Delay(*walker, kAlongSeconds + kOntoStepSeconds + kStepInSeconds)
      .OnComplete(Guarded(*this, [done](DonHocsinh& me) { (me.*done)(); }));
}

// Swaps the walker for its twin in the window. The effect goes to the seat, which outlives the
// walker.
void DonHocsinh::Seated(engine::ObjectRef& child, const engine::ObjectRef& seat) {
  DestroyIfThere(child);
  SetActiveIfThere(seat, true);
  if (auto* e = effManager.Get()) e->CreatEff(seat.Get());
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
}

// Bella is woken when Justin starts walking, not when he sits. As boarding takes the same time for
// each child, they are seated in the order they were tapped.
void DonHocsinh::SelectJustin() {
  Board(Justin, JustinInBus, &DonHocsinh::JustinMoveDone);
  ActivateNext(Bella);
}

void DonHocsinh::SelectBella() {
  Board(Bella, BellaInBus, &DonHocsinh::BellaMoveDone);
  ActivateNext(Ivy);
}

void DonHocsinh::SelectIvy() { Board(Ivy, IvyInBus, &DonHocsinh::IvyMoveDone); }

void DonHocsinh::JustinMoveDone() { Seated(Justin, JustinInBus); }
void DonHocsinh::BellaMoveDone() { Seated(Bella, BellaInBus); }

// Only the last child starts the departure. Both delays count from this moment: the door shuts
// after 1 s and the bus leaves after 2 s, a second later.
void DonHocsinh::IvyMoveDone() {
  Seated(Ivy, IvyInBus);
  Invoke(&DonHocsinh::CloseDoor, kDoorClosesAfterSeated);
  Invoke(&DonHocsinh::MoveBusNext, kLeaveAfterSeated);
}

void DonHocsinh::CloseDoor() { SetActiveIfThere(Door, false); }

void DonHocsinh::MoveBusNext() {
  CloseDoor();  // it never drives off open
  // The bus keeps driving (state 1) until group 1 goes, before the drive ends.
  Drive(kLeaveX, kLeaveSeconds, false);
  Invoke(&DonHocsinh::MoveBusNextDone, kInsideAfterLeaving);
}

// The camera goes back to the origin, and Gr2 is on before Gr1 is destroyed, so one of the groups
// is there throughout.
void DonHocsinh::MoveBusNextDone() {
  if (auto* camera = Camera.Get()) camera->SetPosition({0, 0});
  SetActiveIfThere(Gr2, true);
  DestroyIfThere(Gr1);
}

// Camera, soundplay and effManager are not required: their uses test for null and the chain goes
// on without them. Boarding needs a child, its seat and the Door, so those are.
void DonHocsinh::Reflect(engine::TypeBuilder<DonHocsinh>& t) {
  t.Field("Camera", &DonHocsinh::Camera);
  t.Field("Bus", &DonHocsinh::Bus).Required();
  t.Field("Ivy", &DonHocsinh::Ivy).Required();
  t.Field("Bella", &DonHocsinh::Bella).Required();
  t.Field("Justin", &DonHocsinh::Justin).Required();
  t.Field("IvyInBus", &DonHocsinh::IvyInBus).Required();
  t.Field("BellaInBus", &DonHocsinh::BellaInBus).Required();
  t.Field("JustinInBus", &DonHocsinh::JustinInBus).Required();
  t.Field("Gr2", &DonHocsinh::Gr2).Required();
  t.Field("Gr1", &DonHocsinh::Gr1);
  t.Field("Door", &DonHocsinh::Door).Required();
  t.Field("audioBusMove", &DonHocsinh::audioBusMove);
  t.Field("soundplay", &DonHocsinh::soundplay);
  t.Field("effManager", &DonHocsinh::effManager);
  t.Method("MoveBus", &DonHocsinh::MoveBus);
  t.Method("CameraMove", &DonHocsinh::CameraMove);
  t.Method("BusMoveDone", &DonHocsinh::BusMoveDone);
  t.Method("SelectJustin", &DonHocsinh::SelectJustin);
  t.Method("SelectBella", &DonHocsinh::SelectBella);
  t.Method("SelectIvy", &DonHocsinh::SelectIvy);
  t.Method("JustinMoveDone", &DonHocsinh::JustinMoveDone);
  t.Method("BellaMoveDone", &DonHocsinh::BellaMoveDone);
  t.Method("IvyMoveDone", &DonHocsinh::IvyMoveDone);
  t.Method("CloseDoor", &DonHocsinh::CloseDoor);
  t.Method("MoveBusNext", &DonHocsinh::MoveBusNext);
  t.Method("MoveBusNextDone", &DonHocsinh::MoveBusNextDone);
}

}  // namespace game
