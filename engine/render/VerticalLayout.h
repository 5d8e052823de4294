#pragma once
// VerticalLayout: stacks the active UI children top to bottom.
//
// Stacks the active children top to bottom in sibling order, `spacing` apart,
// inside `padding` on every side; rows added at run time join at once. Each
// row keeps its own height; a row whose width is 0 or less fills the layout's
// width (less padding), others are centred. With fitHeight the layout's own
// height becomes that of its rows (the content of a scroll view).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class VerticalLayout : public Component {
 public:
  float spacing = 10;
  float padding = 0;
  bool fitHeight = true;

  static void Reflect(TypeBuilder<VerticalLayout>& t);
};

}  // namespace engine
