#pragma once
// Plays a skeletal character's animations by name ("idle", "thaydo", ...).
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class AnimController : public engine::Component {
 public:
  engine::Ref<engine::SkeletonAnimation> animation;  // may be empty: then nothing plays

  // Looping follows the skeleton player's own setting.
  void PlayAnim(std::string name);

  static void Reflect(engine::TypeBuilder<AnimController>& t);
};

}  // namespace game
