/*
 * Plays the rest of level 2 as three groups, each switching on the next and then destroying its
 * own or the finished one. lv2_gr3 drives the bus to the school, and its arrival opens the scene
 * inside. There the MoDayantoan objects are opened in a chain whose last link tells lv2_gr4 to
 * move on. lv2_gr5 then lets the children off on timers and counts arrivals, and the third one
 * ends the level.
 */
#include "game/levels/level2/Lv2Groups.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level2/BusParts.h"
#include "game/shell/FinishScreen.h"

namespace game {

namespace {
// The camera covers 3.8 units, from 8 to 11.8, in the same 5 s the bus takes to reach 11, so both
// stop together.
const engine::Vec2 kDriveCameraFrom{8, 0};
constexpr float kDriveCameraTo = 11.8f;
constexpr float kSchoolX = 11.f;
constexpr float kDriveSeconds = 5.f;
const engine::Vec2 kInside{0, 0};
constexpr float kNextGroupAfter = 2.5f;
const engine::Vec2 kAtSchool{11.8f, 0};
// The children leave 0.3, 1.0 and 1.7 s after the group starts.
constexpr float kFirstOffAfter = 0.3f;
constexpr float kNextOffAfter = 0.7f;
// One pace for all three along the pavement, so the last one off (Ivy, with
// the shortest way) is at the school about 3 s after the group starts.
constexpr float kWalkSpeed = 1.6f;
constexpr float kShortestWalk = 0.5f;
constexpr int kWalking = 1;
constexpr int kHappyAtSchool = 2;
// The finish popup opens this long after the last child reaches the school.
constexpr float kFinishAfterArrival = 1.f;
}  // namespace

// The camera is placed first, because CameraMove tweens from where it stands and keeps its current
// height.
void lv2_gr3::Start() {
  if (auto* camera = Camera.Get()) camera->SetLocalPosition(kDriveCameraFrom);
  CameraMove();
  MoveBus();
}

void lv2_gr3::CameraMove() {
  engine::GameObject* camera = Camera.Get();
  if (!camera) return;
  engine::Tween::MoveLocal(*camera, {kDriveCameraTo, camera->LocalPosition().y}, kDriveSeconds);
}

// The hand-over to Gr4 hangs on this tween's end, so without a bus the group does not move on.
void lv2_gr3::MoveBus() {
  engine::GameObject* bus = Bus.Get();
  if (!bus) return;
  StartLoop(Object(), audioBusMove);
  SetAnimatorState(*bus, kBusDriving);
  engine::Tween::MoveLocal(*bus, {kSchoolX, bus->LocalPosition().y}, kDriveSeconds)
      .OnComplete(Guarded(*this, [](lv2_gr3& me) { me.BusMoveDone(); }));
}

// Gr4 is on and the camera is back inside before Gr3 is destroyed, which leaves no gap between the
// two views.
void lv2_gr3::BusMoveDone() {
  if (auto* bus = Bus.Get()) SetAnimatorState(*bus, kBusStanding);
  SetActiveIfThere(Gr4, true);
  if (auto* camera = Camera.Get()) camera->SetLocalPosition(kInside);
  DestroyIfThere(Gr3);
}

void lv2_gr3::Reflect(engine::TypeBuilder<lv2_gr3>& t) {
  t.Field("Camera", &lv2_gr3::Camera);
  t.Field("Bus", &lv2_gr3::Bus);
  t.Field("Gr4", &lv2_gr3::Gr4);
  t.Field("Gr3", &lv2_gr3::Gr3);
  t.Field("audioBusMove", &lv2_gr3::audioBusMove);
  t.Method("CameraMove", &lv2_gr3::CameraMove);
  t.Method("MoveBus", &lv2_gr3::MoveBus);
  t.Method("BusMoveDone", &lv2_gr3::BusMoveDone);
}

void lv2_gr4::Start() {
  if (auto* camera = Cam.Get()) camera->SetPosition(kInside);
}

// The pause leaves time to see the last smile and effect before the group goes.
void lv2_gr4::CallNext() { Invoke(&lv2_gr4::NextGr, kNextGroupAfter); }

// Gr5 has to be switched on before this object is destroyed, since nothing else here would do it.
void lv2_gr4::NextGr() {
  SetActiveIfThere(Gr5, true);
  GetWorld().Destroy(&Object());
}

void lv2_gr4::Reflect(engine::TypeBuilder<lv2_gr4>& t) {
  t.Field("Gr5", &lv2_gr4::Gr5);
  t.Field("Cam", &lv2_gr4::Cam);
  t.Method("CallNext", &lv2_gr4::CallNext);
  t.Method("NextGr", &lv2_gr4::NextGr);
}

// Smiles, passes the turn on, and replaces this object with its opened form. Its own destruction
// comes last, because the effect still needs the object as its place.
void MoDayantoan::Open() {
  if (auto* baby = BabyControl.Get()) baby->Smile();
  // The group is told only when DayantoanNext is empty, so that field is left unset on the last
  // link alone; a link with both set wakes the next one and ignores the group.
  if (auto* next = DayantoanNext.Get()) next->Active();
  else if (auto* group = lv2gr4.Get()) group->CallNext();
  if (auto* e = EffManager.Get()) e->CreatEff(&Object());
  SetActiveIfThere(Dayantoan_Open, true);
  GetWorld().Destroy(&Object());
}

void MoDayantoan::Reflect(engine::TypeBuilder<MoDayantoan>& t) {
  t.Field("EffManager", &MoDayantoan::EffManager);
  t.Field("BabyControl", &MoDayantoan::BabyControl);
  t.Field("DayantoanNext", &MoDayantoan::DayantoanNext);
  t.Field("Dayantoan_Open", &MoDayantoan::Dayantoan_Open);
  t.Field("lv2gr4", &MoDayantoan::lv2gr4);
  t.Method("Open", &MoDayantoan::Open);
}

void lv2_gr5::Start() {
  if (auto* camera = Cam.Get()) camera->SetLocalPosition(kAtSchool);
  SetActiveIfThere(Door, true);
  // One call per child: GetOff takes no argument and finds whose turn it is from gotOff.
  for (int i = 0; i < 3; ++i) Invoke(&lv2_gr5::GetOff, kFirstOffAfter + kNextOffAfter * i);
}

void lv2_gr5::GetOff() {
  // Nearest the door first: Justin sits by it, Ivy at the back.
  const std::pair<engine::ObjectRef*, engine::ObjectRef*> order[] = {
      {&JustinInBus, &JustinInSchool}, {&BellaInBus, &BellaInSchool}, {&IvyInBus, &IvyInSchool}};
  // GetOff can also be called by name through Reflect, so a fourth call must not read past the
  // three pairs.
  if (gotOff >= 3) return;
  // The turn is used up before the checks below, so a child that cannot get off does not block the
  // one after it.
  auto [child, mark] = order[gotOff++];
  engine::GameObject* c = child->Get();
  engine::GameObject* m = mark->Get();
  engine::GameObject* door = Door.Get();
  if (!c || !m || !door) {
    engine::Log::Error("lv2_gr5: a child cannot get off: its seat, its place at the school or the Door is not set");
    Arrived();  // the level still ends
    return;
  }
  // Out of the window and into the doorway: from here on the child is drawn
  // in front of the bus, never behind its body.
  c->SetPosition(door->Position());
  DrawInFrontOfBus(*c);
  SetAnimatorState(*c, kWalking);
  // Measured from the door, where the child has just been put. A walk of 3.2 units takes 2 s; one
  // of 0.4 would take 0.25 s and is raised to 0.5 s.
  const float seconds = std::max(engine::Vec2::Distance(c->Position(), m->Position()) / kWalkSpeed, kShortestWalk);
  engine::Tween::Scale(*c, m->LocalScale(), seconds).SetEase(engine::Ease::Linear);
  engine::Tween::Move(*c, m->Position(), seconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete(Guarded(*this, [id = c->Id()](lv2_gr5& me) {
        if (engine::GameObject* child = me.GetWorld().Find(id)) SetAnimatorState(*child, kHappyAtSchool);
        me.Arrived();
      }));
}

// Counts finished walks and failed ones alike, in whatever order they come. Testing for exactly 3
// asks for the finish popup once.
void lv2_gr5::Arrived() {
  if (++arrived == 3) FinishLevelAfter(finishsc, kFinishAfterArrival);
}

void lv2_gr5::Reflect(engine::TypeBuilder<lv2_gr5>& t) {
  t.Field("Cam", &lv2_gr5::Cam);
  t.Field("IvyInBus", &lv2_gr5::IvyInBus).Required();
  t.Field("BellaInBus", &lv2_gr5::BellaInBus).Required();
  t.Field("JustinInBus", &lv2_gr5::JustinInBus).Required();
  t.Field("IvyInSchool", &lv2_gr5::IvyInSchool).Required();
  t.Field("BellaInSchool", &lv2_gr5::BellaInSchool).Required();
  t.Field("JustinInSchool", &lv2_gr5::JustinInSchool).Required();
  t.Field("Door", &lv2_gr5::Door).Required();
  t.Field("finishsc", &lv2_gr5::finishsc).Required();
  t.Method("GetOff", &lv2_gr5::GetOff);
}

}  // namespace game
