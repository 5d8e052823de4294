/*
 * Registers the four placement fields by name; the rectangle computed by the layout is not among
 * them.
 */
#include "engine/render/RectTransform.h"

namespace engine {

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchor", &RectTransform::anchor);
  t.Field("position", &RectTransform::position);
  t.Field("size", &RectTransform::size);
  t.Field("pivot", &RectTransform::pivot);
}

}  // namespace engine
