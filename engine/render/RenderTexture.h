#pragma once
// A texture a camera renders into (RenderSystem::RenderToTexture).
// Shown as a sprite like any other; its pixels are read back after each render,
// so code can read them (photo capture, colouring).
#include "engine/render/Texture.h"

namespace engine {

class RenderTexture : public Texture {
 public:
  RenderTexture(int width, int height) : Texture(width, height) {}
  SDL_Texture* Gpu(SDL_Renderer* renderer) override;
  // After a render: the pixels are the renderer's, no upload pending.
  void MarkFresh() { dirty = false; }
};

}  // namespace engine
