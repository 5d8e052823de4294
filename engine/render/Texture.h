#pragma once
// A picture the renderer can draw, with a copy of its pixels that code can
// read and write. Pixel (0, 0) is the bottom-left corner, like world space.
// Edits are seen on screen only after Apply(): the upload happens on the
// next draw, so many SetPixel calls cost one upload.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class Texture {
 public:
  // Transparent black pixels.
  Texture(int width, int height);
  // rgba: width * height * 4 bytes, rows top to bottom (the order image files use).
  static std::shared_ptr<Texture> FromPixels(int width, int height, const std::uint8_t* rgba);
  // Any SDL surface, converted to RGBA (the surface stays the caller's); null on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  virtual ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int Width() const { return width; }
  int Height() const { return height; }
  // Outside the texture: GetPixel returns transparent black, SetPixel does nothing.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color c);
  void Fill(Color c);
  void Apply() { dirty = true; }
  // Rows top to bottom, 4 bytes a pixel (R, G, B, A).
  const std::vector<std::uint8_t>& Rgba() const { return pixels; }
  std::vector<std::uint8_t>& MutableRgba() { return pixels; }
  // Written by the PNG loader for error lines and debugging.
  std::string label;

  // The renderer's copy, uploaded when stale. Null without a renderer.
  virtual SDL_Texture* Gpu(SDL_Renderer* renderer);
  // Drops every renderer copy (the renderer is going away).
  static void ReleaseAllGpu();

 protected:
  void ReleaseGpu();
  int width, height;
  std::vector<std::uint8_t> pixels;
  SDL_Texture* gpu = nullptr;
  SDL_Renderer* gpuOwner = nullptr;
  bool dirty = true;
};

// The magenta and white checker shown for a missing or unreadable image.
std::shared_ptr<Texture> FallbackTexture();
// A soft white disc, the default particle.
std::shared_ptr<Texture> DiscTexture();
// A single white pixel, for plain rectangles.
std::shared_ptr<Texture> WhiteTexture();

}  // namespace engine
