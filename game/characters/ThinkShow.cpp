/*
 * Grows an object from zero to the scale it had at wake, at an even pace.
 */
#include "game/characters/ThinkShow.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"

namespace game {

void ThinkShow::Awake() {
  // The scale must be read before the next line zeroes it, or Start would grow towards nothing.
  localScaledf = Object().LocalScale();
  Object().SetLocalScale({0, 0});
}

void ThinkShow::Start() {
  engine::Tween::Scale(Object(), localScaledf, 1.f).SetEase(engine::Ease::Linear);
}

void ThinkShow::Reflect(engine::TypeBuilder<ThinkShow>& t) {
  t.Field("localScaledf", &ThinkShow::localScaledf);
}

}  // namespace game
