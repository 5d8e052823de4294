#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/render/TurnedCopy.h"

namespace engine {
namespace {
std::unordered_set<Texture*>& Live() {
  // Never destroyed: textures held by other statics go after it at exit.
  static auto* live = new std::unordered_set<Texture*>;
  return *live;
}
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

// Whether every alpha byte of RGBA rows is 255. Most pictures have a clear
// corner and stop at once; only opaque ones read every pixel.
bool RowsOpaque(const std::uint8_t* rows, int pitch, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y) {
    const std::uint8_t* p = rows + static_cast<std::size_t>(y) * pitch + static_cast<std::size_t>(x0) * 4 + 3;
    for (int x = 0; x < w; ++x, p += 4)
      if (*p != 255) return false;
  }
  return true;
}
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
  for (Copy& c : copies)
    if (c.decoded) SDL_FreeSurface(c.decoded);
  Live().erase(this);
}

namespace {
// Written by the main thread, read by decoders.
std::atomic<float> drawDensity{100.f};
std::atomic<std::uint64_t> frameNumber{1};
// A few sizes an image: a sprite that settles at a new scale now and then
// does not gather copies; the least recently drawn goes.
constexpr std::size_t kMaxCopies = 4;
// No copy bigger than this on a side: a sprite blown up past it draws scaled.
constexpr int kMaxCopySide = 4096;
// A copy not drawn for this many frames goes, all but an image's most recently
// drawn one (a picture shown again needs no decode): the sizes of a zoom or a
// pose are let go once the scene has settled at others.
constexpr std::uint64_t kUnusedFrames = 120;
// Sooner, a copy that another copy of the same image has replaced on screen
// (drawn in its stead for this long): after a zoom the old framing's copies
// go as the new ones arrive, not all together two seconds later, so the
// two framings are not held whole at once. Copies decoded and not drawn yet
// are waiting for their sprite and wait the longer time.
constexpr std::uint64_t kReplacedFrames = 30;
// How often copies are looked over.
constexpr std::uint64_t kDropEvery = 15;

SDL_Surface* Checker(int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x)
      row[x] = ((x / 16 + y / 16) % 2) ? SDL_MapRGBA(s->format, 255, 255, 255, 255)
                                       : SDL_MapRGBA(s->format, 255, 0, 255, 255);
  }
  return s;
}

}  // namespace

// SDL's linear stretch is what its renderers do for a scaled draw (the
// software one calls this very function), so a copy drawn unscaled shows the
// pixels a scaled draw of the whole image showed.
SDL_Surface* Resized(SDL_Surface* full, int w, int h) {
  if (full->w == w && full->h == h) return SDL_DuplicateSurface(full);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (out && SDL_SoftStretchLinear(full, nullptr, out, nullptr) != 0) {
    SDL_FreeSurface(out);
    out = nullptr;
  }
  return out;
}

void Texture::SetDrawDensity(float outputPixelsPerUnit) {
  if (outputPixelsPerUnit > 0) drawDensity = outputPixelsPerUnit;
}

void Texture::EndFrame() {
  const std::uint64_t n = ++frameNumber;
  if (n % kDropEvery != 0) return;
  for (Texture* t : Live())
    if (!t->Readable()) t->DropUnusedCopies(n);
}

void Texture::DropUnusedCopies(std::uint64_t now) {
  std::lock_guard lock(decodeMutex);
  if (copies.size() <= 1) return;
  // The one kept whatever its age: the last drawn, the bigger of a tie.
  std::size_t keep = 0;
  for (std::size_t i = 1; i < copies.size(); ++i) {
    const Copy &c = copies[i], &k = copies[keep];
    if (c.lastDrawn > k.lastDrawn || (c.lastDrawn == k.lastDrawn && c.width > k.width)) keep = i;
  }
  // The image is on screen from its kept copy: others it stands in for are replaced.
  const bool shown = copies[keep].gpu && copies[keep].lastDrawn + kReplacedFrames >= now;
  std::vector<Copy> kept;
  for (std::size_t i = 0; i < copies.size(); ++i) {
    Copy& c = copies[i];
    const std::uint64_t unused = now - std::min(now, c.lastDrawn);
    if (i == keep || (unused < kUnusedFrames && (unused < kReplacedFrames || !shown || c.decoded))) {
      kept.push_back(c);
      continue;
    }
    if (c.decoded) SDL_FreeSurface(c.decoded);
    if (c.gpu) SDL_DestroyTexture(c.gpu);
  }
  copies.swap(kept);
}

void Texture::DefaultSize(int& w, int& h) const {
  float k = drawDensity / pixelsPerUnit;
  w = std::clamp(static_cast<int>(width * k), 1, kMaxCopySide);
  h = std::clamp(static_cast<int>(height * k), 1, kMaxCopySide);
}

Texture::Copy* Texture::FindCopy(int w, int h) {
  for (Copy& c : copies)
    if (c.width == w && c.height == h) return &c;
  return nullptr;
}

// The smallest copy at least as big (a shrunk draw stays sharp), else the biggest.
Texture::Copy* Texture::NearestCopy(int w, int h) {
  Copy* best = nullptr;
  for (Copy& c : copies) {
    if (!best) {
      best = &c;
      continue;
    }
    bool covers = c.width >= w && c.height >= h, bestCovers = best->width >= w && best->height >= h;
    if (covers != bestCovers) {
      if (covers) best = &c;
    } else if (covers ? c.width < best->width : c.width > best->width) {
      best = &c;
    }
  }
  return best;
}

void Texture::SetSmallFile(std::filesystem::path file, int w, int h) {
  std::lock_guard lock(decodeMutex);
  smallSource = std::move(file);
  smallWidth = w;
  smallHeight = h;
}

bool Texture::WantSize(int w, int h) {
  if (Readable() || w <= 0 || h <= 0) return false;
  w = std::min(w, kMaxCopySide);
  h = std::min(h, kMaxCopySide);
  std::lock_guard lock(decodeMutex);
  if (FindCopy(w, h)) return false;
  for (auto& s : wanted)
    if (s.first == w && s.second == h) return false;
  wanted.emplace_back(w, h);
  return true;
}

bool Texture::NeedsUpload(SDL_Renderer* renderer) {
  if (Readable()) return false;
  std::lock_guard lock(decodeMutex);
  if (gpuOwner != renderer) return true;
  for (const Copy& c : copies)
    if (c.gpu) return false;
  return true;
}

bool Texture::NeedsDecode(SDL_Renderer* renderer) {
  if (Readable()) return false;
  std::lock_guard lock(decodeMutex);
  for (const Copy& c : copies)
    if (c.decoded || (c.gpu && gpuOwner == renderer)) return false;
  return true;
}

void Texture::Decode() {
  if (Readable()) return;
  std::vector<std::pair<int, int>> sizes;
  {
    std::lock_guard lock(decodeMutex);
    asked = false;
    sizes.swap(wanted);
    std::erase_if(sizes, [&](const auto& s) { return FindCopy(s.first, s.second) != nullptr; });
    if (sizes.empty()) {
      if (!copies.empty()) return;
      int w, h;
      DefaultSize(w, h);
      sizes.emplace_back(w, h);
    }
  }
  // Unlocked: the main thread draws the copies it has meanwhile. Any thread:
  // no log lines here (the main thread says what went wrong).
  std::string error;
  bool small = !smallSource.empty();
  for (auto [w, h] : sizes) small = small && w <= smallWidth && h <= smallHeight;
  const std::filesystem::path& file = small ? smallSource : source;
  SDL_Surface* full = IMG_Load(file.string().c_str());
  // Every texture is RGBA, the format the off-screen target and most renderers
  // draw in: a draw between like formats is a plain blend, with no conversion
  // per pixel each frame. Images decode as RGBA already; opaque ones (RGB) are
  // converted here, off the game thread.
  if (full && full->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(full);
    full = rgba;
  }
  if (!full) {
    // The file read named: at a low density that is the small one.
    error = "(" + file.string() + ") could not be read: " + IMG_GetError();
    // The fallback checker at the image's size, so the layout stays as it was meant.
    full = Checker(width, height);
  }
  std::vector<Copy> made;
  if (full) opaque = RowsOpaque(static_cast<const std::uint8_t*>(full->pixels), full->pitch, 0, 0, full->w, full->h);
  if (full) {
    // A size the file already has takes the decoded surface itself, not a
    // duplicate of it: with a file at the drawn size, no second picture.
    bool given = false;
    for (auto [w, h] : sizes) {
      SDL_Surface* s = !given && w == full->w && h == full->h ? full : Resized(full, w, h);
      given = given || s == full;
      if (s) made.push_back({w, h, s, nullptr, frameNumber});
    }
    if (!given) SDL_FreeSurface(full);
  }
  std::lock_guard lock(decodeMutex);
  if (!error.empty()) decodeError = error;
  for (Copy& c : made) {
    if (FindCopy(c.width, c.height)) SDL_FreeSurface(c.decoded);  // another decode was first
    else copies.push_back(c);
  }
  // Old copies go in UploadDecoded, on the main thread: a renderer's textures
  // must not be destroyed from here while it draws.
}

// Main thread, lock held: decoders may not log.
void Texture::ReportDecodeError() {
  if (decodeError.empty()) return;
  Log::Error("image \"" + label + "\" " + decodeError);
  decodeError.clear();
}

// Main thread, lock held.
void Texture::UploadDecoded(SDL_Renderer* renderer) {
  if (gpuOwner != renderer) {
    for (Copy& c : copies)
      if (c.gpu) SDL_DestroyTexture(c.gpu), c.gpu = nullptr;
    // Copies only a renderer held are gone with it; the next draw makes them again.
    std::erase_if(copies, [](const Copy& c) { return !c.decoded; });
    gpuOwner = renderer;
  }
  for (Copy& c : copies) {
    if (!c.decoded) continue;
    // The decoded pixels go to the renderer and are let go: one copy, file to screen.
    c.gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, PictureAccess(renderer), c.width, c.height);
    if (c.gpu) {
      SDL_UpdateTexture(c.gpu, nullptr, c.decoded->pixels, c.decoded->pitch);
      SDL_SetTextureBlendMode(c.gpu, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(c.gpu, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(c.decoded);
    c.decoded = nullptr;
  }
  std::erase_if(copies, [](const Copy& c) { return !c.decoded && !c.gpu; });
  DropOldCopies();
}

void Texture::DropOldCopies() {
  while (copies.size() > kMaxCopies) {
    auto oldest = std::min_element(copies.begin(), copies.end(),
                                   [](const Copy& a, const Copy& b) { return a.lastDrawn < b.lastDrawn; });
    if (oldest->lastDrawn >= frameNumber) return;  // all drawn this frame
    if (oldest->decoded) SDL_FreeSurface(oldest->decoded);
    if (oldest->gpu) SDL_DestroyTexture(oldest->gpu);
    copies.erase(oldest);
  }
}

Texture::Sized Texture::GpuAt(SDL_Renderer* renderer, int w, int h, bool steady) {
  if (!renderer) return {};
  if (Readable()) return {Gpu(renderer), width, height};
  w = std::clamp(w, 1, kMaxCopySide);
  h = std::clamp(h, 1, kMaxCopySide);
  bool decodeNow = false, decodeLater = false;
  {
    std::lock_guard lock(decodeMutex);
    ReportDecodeError();  // a decode ahead of the draw (a scene's load, the background) failed
    UploadDecoded(renderer);
    if (Copy* c = FindCopy(w, h); c && c->gpu) {
      c->lastDrawn = frameNumber;
      return {c->gpu, w, h};
    }
    if (copies.empty()) {
      // Nothing to stand in: made now (a first draw, as an image shown for
      // the first time always was), at the size asked when that is near the
      // density's (an object switched on at its size), else the density's
      // too (a pop that starts from nothing grows towards it).
      int dw, dh;
      DefaultSize(dw, dh);
      if (steady || 2 * w >= dw) wanted.emplace_back(w, h);
      if (!steady && (w != dw || h != dh)) wanted.emplace_back(dw, dh);
      decodeNow = true;
    } else if (steady && !asked) {
      wanted.emplace_back(w, h);
      asked = decodeLater = true;
    }
  }
  if (decodeNow) Decode();
  else if (decodeLater) DecodeInBackground(shared_from_this());
  std::lock_guard lock(decodeMutex);
  ReportDecodeError();
  UploadDecoded(renderer);
  Copy* c = NearestCopy(w, h);
  if (!c || !c->gpu) return {};
  c->lastDrawn = frameNumber;
  return {c->gpu, c->width, c->height};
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
  if (!Readable()) {
    int w, h;
    DefaultSize(w, h);
    return GpuAt(renderer, w, h, false).texture;
  }
  if (gpu && gpuOwner != renderer) ReleaseGpu();
  if (!gpu) {
    gpu = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, PictureAccess(renderer), width, height);
    if (!gpu) return nullptr;
    gpuOwner = renderer;
    SDL_SetTextureBlendMode(gpu, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu, SDL_ScaleModeLinear);
    dirty = true;
  }
  if (dirty) {
    SDL_UpdateTexture(gpu, nullptr, pixels.data(), width * 4);
    opaque = RowsOpaque(pixels.data(), width * 4, 0, 0, width, height);
    dirty = false;
  } else if (regionX0 < regionX1) {
    // Rows are stored top to bottom: the region's top row is height - y1.
    const int top = height - regionY1;
    // An edit can only take opacity away as far as this knows (a region that
    // fills the last hole waits for the next whole upload).
    if (opaque) opaque = RowsOpaque(pixels.data(), width * 4, regionX0, top, regionX1 - regionX0, regionY1 - regionY0);
    SDL_Rect rect{regionX0, top, regionX1 - regionX0, regionY1 - regionY0};
    SDL_UpdateTexture(gpu, &rect, &pixels[(static_cast<std::size_t>(top) * width + regionX0) * 4], width * 4);
  }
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
  for (Copy& c : copies)
    if (c.gpu) SDL_DestroyTexture(c.gpu), c.gpu = nullptr;
  std::erase_if(copies, [](const Copy& c) { return !c.decoded; });
  gpuOwner = nullptr;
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
