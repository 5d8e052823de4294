/*
 * Keeps a renderer-side copy of the texture that can be drawn into, and refills it from the CPU
 * pixels when they have changed.
 */
#include "engine/render/RenderTexture.h"

#include <SDL.h>

namespace engine {

SDL_Texture* RenderTexture::Gpu(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  if (gpu && gpuOwner != renderer) ReleaseGpu();
  if (!gpu) {
    gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!gpu) return nullptr;
    gpuOwner = renderer;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    // A new target has undefined contents, so this forces the upload below.
    dirty = true;
  }
  if (dirty || regionX0 < regionX1) {
    SDL_UpdateTexture(gpu, nullptr, pixels.data(), width * 4);
    dirty = false;
    regionX0 = regionX1 = 0;
  }
  return gpu;
}

}  // namespace engine
