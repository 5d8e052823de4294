#pragma once
// HorizontalLayout: lays the active UI children out left to right.
//
// Places the active children left to right in sibling order, `spacing` apart,
// inside `padding` on every side; children added at run time join at once.
// Each child keeps its own width (a width of 0 or less counts as its height,
// for square tiles); a height of 0 or less fills the layout's height (less
// padding), others are centred. With centred the row of children sits in the
// middle of the layout, else from its left edge (a strip of game icons).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class HorizontalLayout : public Component {
 public:
  float spacing = 10;
  float padding = 0;
  bool centred = true;

  static void Reflect(TypeBuilder<HorizontalLayout>& t);
};

}  // namespace engine
