#include "game/levels/level8/Binhtuoinuoc.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
constexpr float kGlideHomeSeconds = 1.f;  // DrapItem's glide home
engine::GameObject* At(const std::vector<engine::ObjectRef>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}
}  // namespace

void Binhtuoinuoc::OnMouseDown() {
  // A touch while time is stopped does not arm the can.
  if (GetWorld().Time().timeScale != 0) IsTouch = true;
}

void Binhtuoinuoc::OnTriggerStay2D(engine::Collider2D& other) {
  if (!IsTouch) return;
  const int i = OpenPlace(Targets, IsDoneActions, other);
  if (i < 0) return;
  // Cleared as soon as a place is accepted, since the trigger keeps reporting while the can rests
  // there and would start the timers again.
  IsTouch = false;
  Invoke(&GardenTool::PlayAudioEff, 0.5f);
  Invoke(&Binhtuoinuoc::ShowCaytruongthanh, 1.f);
  BeginPlace(i);
  if (auto* stand = At(TransformTargets, i)) Object().SetPosition(stand->Position());
  SetState(2);
  Invoke(&Binhtuoinuoc::DoneStep, 5.5f);
}

// Runs from a timer without arguments, so the place comes from indexCurr, which must still be the
// one being watered.
void Binhtuoinuoc::ShowCaytruongthanh() {
  if (auto* tree = At(Caytruongthanh, indexCurr)) tree->SetActive(true);
  if (auto* sapling = At(CayNon, indexCurr)) GetWorld().Destroy(sapling);
}

// A can left hanging over the tree it watered looks forgotten in mid-air: it
// glides home, and wakes for the next place once it is there (a finger on it
// while it glides would fight the glide).
void Binhtuoinuoc::DoneStep() {
  if (AllDone()) {
    EndPlace();
    return;
  }
  StopAudio();
  SetState(1);
  Celebrate();
  if (auto* drag = GetComponent<DrapItem>()) drag->SetPosDefault_MoveEff();
  Invoke(&Binhtuoinuoc::WaitForNextPlace, kGlideHomeSeconds);
}

void Binhtuoinuoc::Leave() {
  if (auto* m = manager.Get()) m->Call_BellaThinkTraicay();
  GetWorld().Destroy(&Object());
}

void Binhtuoinuoc::Reflect(engine::TypeBuilder<Binhtuoinuoc>& t) {
  ReflectTool(t);
  t.Field("TransformTargets", &Binhtuoinuoc::TransformTargets);
  t.Field("Caytruongthanh", &Binhtuoinuoc::Caytruongthanh);
  t.Field("CayNon", &Binhtuoinuoc::CayNon);
  t.Field("IsTouch", &Binhtuoinuoc::IsTouch);
  t.Method("ShowCaytruongthanh", &Binhtuoinuoc::ShowCaytruongthanh);
  t.Method("DoneStep", &Binhtuoinuoc::DoneStep);
}

}  // namespace game
