/*
 * Lets a cutting animation drive the leaves, the sound and the return of the scissors through its
 * key frames. Cat1 to Cat3 each free one leaf, and Done must come last, as it destroys this object
 * after handing control to DrapKeo::CheckActive.
 */
#include "game/levels/level6/CatLaxau.h"

#include "engine/core/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/base/ObjectParts.h"
#include "game/effects/SortingLayer.h"
#include "game/levels/level6/DrapKeo.h"

namespace game {

namespace {
// The leaf comes loose: it drifts down slowly and ends after its lifetime.
void Drop(const engine::ObjectRef& leaf) {
  auto* o = leaf.Get();
  if (!o) return;
  if (auto* body = o->GetComponent<engine::Rigidbody2D>()) body->gravityScale = 0.1f;
  if (auto* life = o->GetComponent<SortingLayer>()) life->CallDestroy();
}
}  // namespace

void CatLaxau::PlayAudioEff() { PlayClipOnce(Object(), audiocat, 1.f); }
void CatLaxau::Cat1() { Drop(La1); }
void CatLaxau::Cat2() { Drop(La2); }
void CatLaxau::Cat3() { Drop(La3); }

void CatLaxau::Done() {
  if (auto* scissors = KeoDrap.Get()) {
    // DrapKeo switched the scissors off when this cut began; they must be on again before
    // CheckActive prepares the next drag or finishes the flower.
    scissors->SetActive(true);
    if (auto* keo = scissors->GetComponent<DrapKeo>()) keo->CheckActive();
  }
  GetWorld().Destroy(&Object());
}

void CatLaxau::Reflect(engine::TypeBuilder<CatLaxau>& t) {
  t.Field("La1", &CatLaxau::La1);
  t.Field("La2", &CatLaxau::La2);
  t.Field("La3", &CatLaxau::La3);
  t.Field("audiocat", &CatLaxau::audiocat);
  t.Field("KeoDrap", &CatLaxau::KeoDrap);
  t.Method("PlayAudioEff", &CatLaxau::PlayAudioEff);
  t.Method("Cat1", &CatLaxau::Cat1);
  t.Method("Cat2", &CatLaxau::Cat2);
  t.Method("Cat3", &CatLaxau::Cat3);
  t.Method("Done", &CatLaxau::Done);
}

}  // namespace game
