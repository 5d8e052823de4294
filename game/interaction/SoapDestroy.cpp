/*
 * Shrinks its object step by step once told to, then replaces it with an effect.
 */
#include "game/interaction/SoapDestroy.h"

#include "engine/core/World.h"
#include "game/base/Paused.h"
#include "game/interaction/RubParts.h"

namespace game {

void SoapDestroy::Update() {
  if (!IsDestroy || GamePaused(*this)) return;
  engine::Vec2 scale = Object().LocalScale();
  // A step per frame, not per second: from scale 1 it takes 134 frames, about 2.2 s at 60 a
  // second.
  scale = {scale.x - 0.003f, scale.y - 0.003f};
  Object().SetLocalScale(scale);
  if (scale.x > 0.6f) return;
  // Cleared so that a further Update could not spawn a second effect.
  IsDestroy = false;
  SpawnAt(effDestroy, Object().Position());
  GetWorld().Destroy(&Object());
}

void SoapDestroy::Reflect(engine::TypeBuilder<SoapDestroy>& t) {
  t.Field("IsDestroy", &SoapDestroy::IsDestroy);
  t.Field("effDestroy", &SoapDestroy::effDestroy);
}

}  // namespace game
