#pragma once
// A marker some scenes carry next to their tweened objects; it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class TweenHelper : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<TweenHelper>&) {}
};

}  // namespace game
