/*
 * Ties each of the layout's three settings to a text name in its type builder.
 */
#include "engine/render/VerticalLayout.h"

namespace engine {

void VerticalLayout::Reflect(TypeBuilder<VerticalLayout>& t) {
  t.Field("spacing", &VerticalLayout::spacing);
  t.Field("padding", &VerticalLayout::padding);
  t.Field("fitHeight", &VerticalLayout::fitHeight);
}

}  // namespace engine
