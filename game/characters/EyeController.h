#pragma once
// A pupil that looks at the finger.
// It always sits `rot` away from its rest position, on the finger's side, also
// while the game is paused.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace game {

class EyeController : public engine::Component {
 public:
  engine::Vec2 center;  // rest local position, taken at start
  float rot = 0.015f;   // distance from center, local units

  void Start() override;
  void Update() override;

  static void Reflect(engine::TypeBuilder<EyeController>& t);
};

}  // namespace game
