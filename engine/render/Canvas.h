#pragma once
// The root of a screen-space UI tree (the scene's object named "Canvas").
// Its rectangle is the reference resolution, scaled to fit the window with the
// same letterbox as the main camera. UI draws above the world; canvases with
// a higher sortingOrder draw above lower ones, and take taps first.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1000, 600};
  int sortingOrder = 0;

  static void Reflect(TypeBuilder<Canvas>& t);
};

}  // namespace engine
