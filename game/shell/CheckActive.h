#pragma once
// A level button's unlocked look.
// Once, when its object wakes: if its level has been started (or is level 1) it
// switches on the idle jump, the animator and the touch area and clears the dim
// tint the scene gives locked buttons. A locked button is left exactly as the
// scene built it.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace game {

class CheckActive : public engine::Component {
 public:
  int level = 1;
  bool IsActiveEffJump = false;
  bool IsActiveAnimator = false;
  engine::Sprite imgActive;

  void Awake() override;
  bool Unlocked() const;

  static void Reflect(engine::TypeBuilder<CheckActive>& t);
};

}  // namespace game
