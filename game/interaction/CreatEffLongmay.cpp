/*
 * Removes pieces by name, bursts particles by tag, and finishes when no named piece is left. Enter
 * contacts destroy pieces, stay contacts make the bursts, and Update looks for the end on each
 * unpaused frame. Update and OnMouseUp both lead to Finish, whose finished flag lets only the
 * first call act.
 */
#include "game/interaction/CreatEffLongmay.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/RubParts.h"

namespace game {

namespace {
constexpr const char* kPiece = "Longmayroi";
}

void CreatEffLongmay::OnTriggerStay2D(engine::Collider2D& other) {
  if (Creat || GamePaused(*this) || !other.Object().CompareTag("longmay")) return;
  // Creat closes the gate for 1 s: contacts at 0.2 s or 0.9 s after a burst make none, and
  // ActiveCreat opens it again.
  Creat = true;
  Invoke(&CreatEffLongmay::ActiveCreat, 1.f);
  SpawnAt(effParticles, Object().Position());
}

void CreatEffLongmay::ActiveCreat() { Creat = false; }

void CreatEffLongmay::OnTriggerEnter2D(engine::Collider2D& other) {
  if (GamePaused(*this) || other.Object().Name() != kPiece) return;
  GetWorld().Destroy(&other.Object());
}

void CreatEffLongmay::Update() {
  if (!GamePaused(*this) && NoneLeft(Object(), kPiece)) Finish(true);
}

void CreatEffLongmay::OnMouseUp() {
  // A release counts only while the tip's collider is on.
  if (ColliderEnabled(Object()) && NoneLeft(Object(), kPiece)) Finish(false);
}

void CreatEffLongmay::Finish(bool withSound) {
  if (finished) return;
  finished = true;
  if (withSound) PlayFinishSound(Object());
  SendToolHome(DrapOf(Parent), false);
  if (!eff.Empty()) engine::Instantiate(eff);
  if (NextItem) NextItem->Active();
  // The tip goes last, as the sound and the tool's return are started from it.
  GetWorld().Destroy(&Object());
}

void CreatEffLongmay::Reflect(engine::TypeBuilder<CreatEffLongmay>& t) {
  t.Field("effParticles", &CreatEffLongmay::effParticles);
  t.Field("NextItem", &CreatEffLongmay::NextItem);
  t.Field("eff", &CreatEffLongmay::eff);
  t.Field("Parent", &CreatEffLongmay::Parent);
  t.Field("Creat", &CreatEffLongmay::Creat);
  t.Method("ActiveCreat", &CreatEffLongmay::ActiveCreat);
}

}  // namespace game
