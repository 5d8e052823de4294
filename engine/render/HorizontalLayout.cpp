/*
 * Registers the row layout's three settings by name with the type builder.
 */
#include "engine/render/HorizontalLayout.h"

namespace engine {

void HorizontalLayout::Reflect(TypeBuilder<HorizontalLayout>& t) {
  t.Field("spacing", &HorizontalLayout::spacing);
  t.Field("padding", &HorizontalLayout::padding);
  t.Field("centred", &HorizontalLayout::centred);
}

}  // namespace engine
