#pragma once
// RenderTarget: an off-screen image a camera renders into.
//
// An off-screen image of a set size in pixels, named in a scene like any
// component, for a camera to render into (RenderSystem::RenderToTexture). The
// texture is made on first use and again when the size changes; it lives in
// memory only.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/RenderTexture.h"

namespace engine {

class RenderTarget : public Component {
 public:
  int width = 256;
  int height = 256;

  // Never null; at least 1 x 1 pixel.
  std::shared_ptr<RenderTexture> Texture();

  static void Reflect(TypeBuilder<RenderTarget>& t);

 private:
  std::shared_ptr<RenderTexture> texture;
};

}  // namespace engine
