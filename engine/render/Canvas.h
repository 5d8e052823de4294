#pragma once
// The root of a screen-space UI tree (the scene's object named "Canvas").
// Its rectangle is the reference resolution, scaled to fit the window with the
// same letterbox as the main camera. UI draws above the world; canvases with a
// higher sortingOrder draw above lower ones, and take taps first.
//
// A canvas is its tree's input receiver: with receivesInput off it still
// draws, but its images and buttons take no taps, which fall through to what
// lies below (a pause dialog switches the scene's receivers off and on).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1000, 600};
  int sortingOrder = 0;
  bool receivesInput = true;

  static void Reflect(TypeBuilder<Canvas>& t);
};

// Every canvas of the world, switched on or off, root by root; the
// receivers a pause must switch off and back on.
std::vector<Canvas*> UiInputReceivers(const World& world);

// The scene's own UI root, the active object named "Canvas" (not an overlay's
// canvas); null when the scene has none.
Canvas* SceneCanvas(const World& world);

}  // namespace engine
