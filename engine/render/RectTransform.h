#pragma once
// RectTransform: the place of a UI element inside its parent's rectangle, in reference pixels.
//
// Placement of a UI element inside its parent's rectangle, in reference pixels
// (the canvas is 1000 x 600 whatever the window), y upwards. The element's
// pivot sits at `position` from the anchor point; a size of 0 or less on an
// axis means the parent's extent plus that amount (0 fills the parent). The
// object's own local position (reference pixels) and scale apply on top, so
// position and scale tweens move and grow UI too. Objects under a canvas
// without one fill their parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace engine {

class RectTransform : public Component {
 public:
  Vec2 anchor{0.5f, 0.5f};  // normalised point of the parent rectangle
  Vec2 position;            // pivot offset from the anchor
  Vec2 size{100, 100};
  Vec2 pivot{0.5f, 0.5f};   // normalised point of this rectangle

  // Where the last layout put it, in canvas reference pixels (y up).
  Rect CanvasRect() const { return rect; }
  static void Reflect(TypeBuilder<RectTransform>& t);

 private:
  friend class UiLayout;
  Rect rect;
};

}  // namespace engine
