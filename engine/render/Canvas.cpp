#include "engine/render/Canvas.h"

namespace engine {

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution);
  t.Field("sortingOrder", &Canvas::sortingOrder);
}

}  // namespace engine
