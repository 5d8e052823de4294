/*
 * Lets the animation drive the work: a Run method sets the state, the step methods change the two
 * scales, and a Done method ends the job once enough shovelfuls are counted. Digging and filling
 * keep separate counts, and neither is set back here.
 */
#include "game/levels/level8/XengEff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/levels/level8/DrapXeng.h"

namespace game {

namespace {
// Four steps of 0.25 change a scale by 1.0 in all, so a full filling takes off exactly what a full
// digging added.
constexpr int kShovelfuls = 4;

// Adds to the scale instead of multiplying it, so each step is equally large and a negative value
// undoes a positive one.
void Grow(const engine::ObjectRef& object, float by) {
  if (auto* o = object.Get()) o->SetLocalScale(o->LocalScale() + engine::Vec2{by, by});
}
}  // namespace

void XengEff::SetState(int state) {
  if (auto* a = GetComponent<engine::Animator>()) a->SetInteger("state", state);
}

void XengEff::RunXucdat() { SetState(1); }
void XengEff::RunLapdat() { SetState(2); }

// Only the first step counts; the second belongs to the same shovelful.
void XengEff::Xucdat_Step1() {
  ++countXucdat;
  Grow(Hodat, 0.25f);
}

void XengEff::Xucdat_Step2() { Grow(Dat, 0.25f); }

void XengEff::DoneXucdat() {
  // Returns at counts 1, 2 and 3 and goes on at 4.
  if (countXucdat < kShovelfuls) return;
  SetState(0);
  if (auto* shovel = xengxucdatcontrol.Get()) shovel->DoneStepXucdat();
  // Switched off last, after the animator is back at 0 and the shovel has been told.
  Object().SetActive(false);
}

void XengEff::Lapdat_Step1() {
  ++countLapdat;
  Grow(Dat, -0.25f);
}

void XengEff::Lapdat_Step2() { Grow(Hodat, -0.25f); }

void XengEff::DoneLapdat() {
  // Works like DoneXucdat, but with the filling count and the filling shovel.
  if (countLapdat < kShovelfuls) return;
  SetState(0);
  if (auto* shovel = xenglapdatcontrol.Get()) shovel->DoneStepLapdat();
  Object().SetActive(false);
}

void XengEff::Reflect(engine::TypeBuilder<XengEff>& t) {
  t.Field("Hodat", &XengEff::Hodat);
  t.Field("Dat", &XengEff::Dat);
  t.Field("xengxucdatcontrol", &XengEff::xengxucdatcontrol);
  t.Field("xenglapdatcontrol", &XengEff::xenglapdatcontrol);
  t.Field("countXucdat", &XengEff::countXucdat);
  t.Field("countLapdat", &XengEff::countLapdat);
  t.Method("RunXucdat", &XengEff::RunXucdat);
  t.Method("RunLapdat", &XengEff::RunLapdat);
  t.Method("Xucdat_Step1", &XengEff::Xucdat_Step1);
  t.Method("Xucdat_Step2", &XengEff::Xucdat_Step2);
  t.Method("DoneXucdat", &XengEff::DoneXucdat);
  t.Method("Lapdat_Step1", &XengEff::Lapdat_Step1);
  t.Method("Lapdat_Step2", &XengEff::Lapdat_Step2);
  t.Method("DoneLapdat", &XengEff::DoneLapdat);
}

}  // namespace game
