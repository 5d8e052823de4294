#pragma once
// Marks the popup the intro's character presents; no fields, no behaviour.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class IntroPopup : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<IntroPopup>&) {}
};

}  // namespace game
