/*
 * Creates the component's render texture on demand and replaces it when the size fields change.
 */
#include "engine/render/RenderTarget.h"

#include <algorithm>

namespace engine {

std::shared_ptr<RenderTexture> RenderTarget::Texture() {
  int w = std::max(1, width), h = std::max(1, height);
  // A resize makes a new object; earlier holders keep the old image.
  if (!texture || texture->Width() != w || texture->Height() != h) texture = std::make_shared<RenderTexture>(w, h);
  return texture;
}

void RenderTarget::Reflect(TypeBuilder<RenderTarget>& t) {
  t.Field("width", &RenderTarget::width);
  t.Field("height", &RenderTarget::height);
}

}  // namespace engine
