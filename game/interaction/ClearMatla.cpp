/*
 * Lends a tool's brush settings to a Paint mask and watches the mask's percentage until the step
 * is done. OnMouseDown sets up the brush, Update compares the percentage with the limit for the
 * tool's type, and Lift puts the brush back to Default. Two flags divide the work: check lets
 * Update test the mask, while holding records that a release is still owed. A finished Draw wakes
 * Next at once; a finished Clear goes through CheckFinishMyGr.
 */
#include "game/interaction/ClearMatla.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/Paint.h"
#include "game/interaction/RubParts.h"

namespace game {

void ClearMatla::OnMouseDown() {
  if (GamePaused(*this) || !Enabled()) return;
  // Every press writes all four settings again, so the mask follows the tool pressed last.
  if (Paint* paint = MyPaint.Get()) {
    paint->TargetBegin = PositionBegin;
    paint->RectPaint = RectPaint;
    paint->R = static_cast<float>(R);
    paint->myType = myType == PaintType::Clear ? Paint::PaintType::Clear : Paint::PaintType::Draw;
  }
  check = true;
  holding = true;
  PlaySoundIfOn(Object(), audioeff, IsLoopSound);
  if (effWater) effWater->SetActive(true);
}

void ClearMatla::OnMouseUp() { Lift(); }

// Both OnMouseUp and Update can report the same release; holding lets only the first one through.
void ClearMatla::Lift() {
  if (!holding) return;
  holding = false;
  StopClip(Object());
  if (!Enabled()) return;
  Paint* paint = MyPaint.Get();
  if (paint) {
    paint->myType = Paint::PaintType::Default;
    char line[96];
    std::snprintf(line, sizeof line, "%.1f%% of the mask's pixels", paint->CheckPixel());
    engine::Log::Info("ClearMatla on \"" + Object().Name() + "\" let go: " + line);
  }
  check = false;
  if (effWater) effWater->SetActive(false);
}

void ClearMatla::Update() {
  // Stands above the early return, because the step's end clears check while the finger may still
  // be down.
  if (holding && TouchWentUp()) Lift();
  Paint* paint = MyPaint.Get();
  if (!check || !paint || GamePaused(*this)) return;
  const float left = paint->CheckPixel();
  // Draw counts up and Clear counts down: 98.9 keeps a Draw going, 1.9 ends a Clear.
  if (left >= 99.f && myType == PaintType::Draw) {
    if (VetBanFace) GetWorld().Destroy(VetBanFace.Get());
    Celebrate();
    // Without this the next frame would pass the same test and celebrate again.
    check = false;
    if (Next) Next->Active();
  } else if (left <= 2.f && myType == PaintType::Clear) {
    if (effWater) effWater->SetActive(false);
    if (Gr_water) Gr_water->SetActive(true);
    StopClip(Object());
    Celebrate();
    check = false;
    // Up to 2 % may still be left at this point.
    paint->ClearAll();
    Invoke(&ClearMatla::CheckFinishMyGr, 1.1f);
  }
}

void ClearMatla::Celebrate() {
  SpawnAt(ParticlesFinish, Object().Position());
  PlayFinishSound(Object());
  SendToolHome(GetComponent<DrapItem>(), false);
}

void ClearMatla::CheckFinishMyGr() {
  if (GamePaused(*this)) return;
  if (FinishGr) {
    if (CurrentGR) GetWorld().Destroy(CurrentGR.Get());
    if (NextGr) NextGr->SetActive(true);
  } else if (Next) {
    Next->Active();
  }
}

void ClearMatla::Reflect(engine::TypeBuilder<ClearMatla>& t) {
  t.Field("MyPaint", &ClearMatla::MyPaint);
  t.Field("PositionBegin", &ClearMatla::PositionBegin);
  t.Field("Next", &ClearMatla::Next);
  t.Field("ParticlesFinish", &ClearMatla::ParticlesFinish);
  t.Field("RectPaint", &ClearMatla::RectPaint);
  t.Field("R", &ClearMatla::R);
  t.Field("myType", &ClearMatla::myType);
  t.Field("FinishGr", &ClearMatla::FinishGr);
  t.Field("effWater", &ClearMatla::effWater);
  t.Field("Gr_water", &ClearMatla::Gr_water);
  t.Field("CurrentGR", &ClearMatla::CurrentGR);
  t.Field("NextGr", &ClearMatla::NextGr);
  t.Field("VetBanFace", &ClearMatla::VetBanFace);
  t.Field("check", &ClearMatla::check);
  t.Field("audioeff", &ClearMatla::audioeff);
  t.Field("IsLoopSound", &ClearMatla::IsLoopSound);
  t.Method("CheckFinishMyGr", &ClearMatla::CheckFinishMyGr);
}

}  // namespace game
