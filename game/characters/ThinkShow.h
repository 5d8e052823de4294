#pragma once
// A thought bubble that grows from nothing to its editor scale in 1 s when it first starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace game {

class ThinkShow : public engine::Component {
 public:
  engine::Vec2 localScaledf{1, 1};  // the editor scale, taken on wake

  void Awake() override;
  void Start() override;

  static void Reflect(engine::TypeBuilder<ThinkShow>& t);
};

}  // namespace game
