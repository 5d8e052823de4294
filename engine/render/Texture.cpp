/*
 * Keeps a picture either as bytes that code edits or as the path of an image file, and turns both
 * into an SDL texture inside Gpu. For a file, Decode fills a surface, on a worker thread if called
 * there, and Gpu uploads that surface and frees it. For a readable texture, edits mark the whole
 * picture or a rectangle as stale, and the next Gpu call uploads that much. Both constructors
 * enter the object in one set, which lets ReleaseAllGpu drop the renderer copies; a later Gpu call
 * rebuilds them from the bytes or by decoding the file again.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "engine/core/Log.h"

namespace engine {
namespace {
// Holds plain pointers that own nothing: the constructors insert and the destructor erases. No
// lock guards the set, so creating, destroying and releasing textures must not overlap between
// threads.
std::unordered_set<Texture*>& Live() {
  // Never destroyed: textures held by other statics go after it at exit.
  static auto* live = new std::unordered_set<Texture*>;
  return *live;
}
// Clamping comes first because a value outside 0 to 255 does not fit the byte. Rounds to nearest:
// 0.5 becomes 127.5 and then 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
}  // namespace

// The byte count uses the clamped members, which are declared, and so set, before pixels. A
// request for 0 by 5 gives a 1 by 5 texture of 20 bytes.
Texture::Texture(int w, int h)
    : width(std::max(w, 1)), height(std::max(h, 1)), pixels(static_cast<std::size_t>(width) * height * 4, 0) {
  Live().insert(this);
}

std::shared_ptr<Texture> Texture::FromPixels(int w, int h, const std::uint8_t* rgba) {
  auto t = std::make_shared<Texture>(w, h);
  // The copy length comes from the texture, so rgba must hold the full w * h * 4 bytes. With a
  // null pointer or a size below 1 the texture stays transparent.
  if (rgba && w > 0 && h > 0) std::memcpy(t->pixels.data(), rgba, t->pixels.size());
  return t;
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return nullptr;
  auto t = std::make_shared<Texture>(rgba->w, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may include padding after the pixels, while the
  // texture's rows are packed tightly.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(&t->pixels[static_cast<std::size_t>(y) * t->width * 4],
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                static_cast<std::size_t>(t->width) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return t;
}

// Leaves pixels empty, which GetPixel and SetPixel test before they index.
Texture::Texture(FileTag, std::filesystem::path file, int w, int h)
    : width(std::max(w, 1)), height(std::max(h, 1)), source(std::move(file)) {
  Live().insert(this);
}

std::shared_ptr<Texture> Texture::FromFile(std::filesystem::path file, int w, int h) {
  // make_shared cannot reach the protected constructor, hence the plain new.
  return std::shared_ptr<Texture>(new Texture(FileTag{}, std::move(file), w, h));
}

Texture::~Texture() {
  ReleaseGpu();
  if (decoded) SDL_FreeSurface(decoded);
  Live().erase(this);
}

bool Texture::NeedsUpload(SDL_Renderer* renderer) {
  if (Readable()) return false;
  // Decode holds this lock while it loads, so the question may wait for a decode under way on
  // another thread.
  std::lock_guard lock(decodeMutex);
  return !gpu || gpuOwner != renderer;
}

bool Texture::NeedsDecode(SDL_Renderer* renderer) {
  if (Readable()) return false;
  std::lock_guard lock(decodeMutex);
  // A surface already waiting will do for any renderer, since it is not tied to one until Gpu
  // uploads it.
  return !decoded && (!gpu || gpuOwner != renderer);
}

void Texture::Decode() {
  if (Readable()) return;
  // Held for the whole load, so a second caller waits and then finds the result instead of reading
  // the file again.
  std::lock_guard lock(decodeMutex);
  if (decoded || gpu) return;
  // Any thread: no log lines here (the main thread says what went wrong).
  decoded = IMG_Load(source.string().c_str());
  // Every texture is RGBA, the format the off-screen target and most renderers
  // draw in: a draw between like formats is a plain blend, with no conversion
  // per pixel each frame. Images decode as RGBA already; opaque ones (RGB) are
  // converted here, off the game thread.
  if (decoded && decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    // If the conversion fails, decoded becomes null and the code goes on to the checker, just as
    // for a file that did not load.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    decoded = rgba;
  }
  if (decoded) return;
  // SDL keeps its error text per thread, so it is copied here for the thread that will log it.
  decodeError = IMG_GetError();
  // The fallback checker at the image's size, so the layout stays as it was meant.
  decoded = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!decoded) return;
  // Squares of 16 pixels: (20, 0) sums to 1 and is white, (20, 20) sums to 2 and is magenta. The
  // pitch counts bytes, so the row is found through a byte pointer before the cast.
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(decoded->pixels) + y * decoded->pitch);
    for (int x = 0; x < width; ++x)
      row[x] = ((x / 16 + y / 16) % 2) ? SDL_MapRGBA(decoded->format, 255, 255, 255, 255)
                                       : SDL_MapRGBA(decoded->format, 255, 0, 255, 255);
  }
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return {0, 0, 0, 0};
  // Flips y, because rows are stored from the top: with height 4, y 0 reads row 3.
  const std::uint8_t* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return;
  std::uint8_t* p = &pixels[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Texture::Fill(Color c) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) SetPixel(x, y, c);
}

SDL_Texture* Texture::Gpu(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  // Must come before Decode, which does nothing while a renderer copy exists.
  if (gpu && gpuOwner != renderer) ReleaseGpu();
  if (!Readable()) {
    if (gpu) return gpu;
    // Called before the lock is taken, since Decode locks the same non-recursive mutex.
    Decode();
    std::lock_guard lock(decodeMutex);
    // Cleared once logged, so one failed decode gives one line. The checker that Decode left is
    // still uploaded below.
    if (!decodeError.empty()) {
      Log::Error("image \"" + label + "\" (" + source.string() + ") could not be read: " + decodeError);
      decodeError.clear();
    }
    if (!decoded) return nullptr;
    // The decoded pixels go to the renderer and are let go: one copy, file to screen.
    gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, decoded->w, decoded->h);
    if (gpu) SDL_UpdateTexture(gpu, nullptr, decoded->pixels, decoded->pitch);
    // Freed even when the texture could not be created; the next call then decodes the file again.
    SDL_FreeSurface(decoded);
    decoded = nullptr;
    if (!gpu) return nullptr;
    gpuOwner = renderer;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    return gpu;
  }
  if (!gpu) {
    gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!gpu) return nullptr;
    gpuOwner = renderer;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    // A new SDL texture has no contents yet, so a pending region would not be enough.
    dirty = true;
  }
  if (dirty) {
    SDL_UpdateTexture(gpu, nullptr, pixels.data(), width * 4);
    dirty = false;
  } else if (regionX0 < regionX1) {
    // Rows are stored top to bottom: the region's top row is height - y1.
    const int top = height - regionY1;
    // With height 100 and a region of y 10 to 30, top is 70 and the rectangle covers rows 70 to
    // 89. The source pointer starts at the region's first pixel, but the pitch stays a full row.
    SDL_Rect rect{regionX0, top, regionX1 - regionX0, regionY1 - regionY0};
    SDL_UpdateTexture(gpu, &rect, &pixels[(static_cast<std::size_t>(top) * width + regionX0) * 4], width * 4);
  }
  // Resetting the x pair is enough to empty the region, as only x is tested. It also drops a
  // region that a full upload has just covered.
  regionX0 = regionX1 = 0;
  return gpu;
}

void Texture::ApplyRegion(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, width);
  y1 = std::min(y1, height);
  // A pending full upload already includes the region.
  if (x0 >= x1 || y0 >= y1 || dirty) return;
  if (regionX0 < regionX1) {
    x0 = std::min(x0, regionX0);
    y0 = std::min(y0, regionY0);
    x1 = std::max(x1, regionX1);
    y1 = std::max(y1, regionY1);
  }
  regionX0 = x0;
  regionY0 = y0;
  regionX1 = x1;
  regionY1 = y1;
}

void Texture::ReleaseGpu() {
  std::lock_guard lock(decodeMutex);
  if (gpu) SDL_DestroyTexture(gpu);
  gpu = nullptr;
  gpuOwner = nullptr;
  // The next copy starts blank, so a readable texture has to upload in full.
  dirty = true;
}

void Texture::ReleaseAllGpu() {
  for (Texture* t : Live()) t->ReleaseGpu();
}

// Built on the first call and then shared by all callers, so an edit to it would show everywhere
// it is used.
std::shared_ptr<Texture> FallbackTexture() {
  static std::shared_ptr<Texture> t = [] {
    auto tex = std::make_shared<Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        tex->SetPixel(x, y, ((x / 16 + y / 16) % 2) ? Color{1, 1, 1, 1} : Color{1, 0, 1, 1});
    tex->label = "fallback";
    return tex;
  }();
  return t;
}

std::shared_ptr<Texture> DiscTexture() {
  static std::shared_ptr<Texture> t = [] {
    const int n = 32;
    auto tex = std::make_shared<Texture>(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        // Measures from the pixel's centre, scaled so that the disc's edge, at distance 1, touches
        // the sides of the square.
        float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
        float d = std::sqrt(dx * dx + dy * dy);
        // Solid out to two thirds of the radius, then fading to nothing at the edge: a distance of
        // 0.8 gives alpha 0.6.
        tex->SetPixel(x, y, {1, 1, 1, std::clamp((1.f - d) * 3.f, 0.f, 1.f)});
      }
    tex->label = "disc";
    return tex;
  }();
  return t;
}

std::shared_ptr<Texture> WhiteTexture() {
  static std::shared_ptr<Texture> t = [] {
    auto tex = std::make_shared<Texture>(1, 1);
    tex->Fill(Color::White());
    tex->label = "white";
    return tex;
  }();
  return t;
}

}  // namespace engine
