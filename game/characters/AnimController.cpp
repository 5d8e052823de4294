/*
 * Passes an animation name on to the referenced skeleton player, and drops the request when the
 * reference is empty.
 */
#include "game/characters/AnimController.h"

namespace game {

void AnimController::PlayAnim(std::string name) {
  if (engine::SkeletonAnimation* skeleton = animation.Get()) skeleton->PlayAnim(name);
}

void AnimController::Reflect(engine::TypeBuilder<AnimController>& t) {
  t.Field("animation", &AnimController::animation);
  t.Method("PlayAnim", &AnimController::PlayAnim);
}

}  // namespace game
