#include "engine/render/TurnedCopy.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include <SDL.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// The four texels around a point, blended by its place between them (u, v
// in 1/128 of a texel): straight alpha, as SDL's turned copy blends them.
#if defined(__SSE2__)
inline std::uint32_t Bilinear(const std::uint32_t* row, const std::uint32_t* next, int u, int v) {
  // Both texel pairs as 16-bit lanes; the row pair first blended towards the
  // next row's, then its left pixel towards its right one.
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(row)), zero);
  const __m128i bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(next)), zero);
  const __m128i mid =
      _mm_add_epi16(top, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(bottom, top), _mm_set1_epi16(static_cast<short>(v))), 7));
  const __m128i right = _mm_unpackhi_epi64(mid, mid);
  const __m128i at =
      _mm_add_epi16(mid, _mm_srai_epi16(_mm_mullo_epi16(_mm_sub_epi16(right, mid), _mm_set1_epi16(static_cast<short>(u))), 7));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(at, at)));
}
#else
// a + (b - a) * w / 128 on each byte of a 32-bit pixel, two bytes a multiply.
inline std::uint32_t Lerp(std::uint32_t a, std::uint32_t b, std::uint32_t w) {
  const std::uint32_t v = 128 - w;
  std::uint32_t rb = ((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w) >> 7;
  std::uint32_t ag = (((a >> 8) & 0xFF00FFu) * v + ((b >> 8) & 0xFF00FFu) * w) << 1;
  return (rb & 0xFF00FFu) | (ag & 0xFF00FF00u);
}
inline std::uint32_t Bilinear(const std::uint32_t* row, const std::uint32_t* next, int u, int v) {
  return Lerp(Lerp(row[0], next[0], v), Lerp(row[1], next[1], v), u);
}
#endif

// Rows of the box made and drawn at a time.
constexpr int kStripRows = 64;

}  // namespace

int PictureAccess(SDL_Renderer* renderer) {
  return IsSoftware(renderer) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
}

bool TurnedCopies::Draw(SDL_Renderer* renderer, SDL_Texture* source, const SDL_FRect& dst, const SDL_FPoint& center,
                        double degrees, int flip) {
  if (renderer != owner) {
    Clear();
    owner = renderer;
    software = IsSoftware(renderer);
  }
  // A quarter turn SDL makes by moving whole pixels, cheaply and a little
  // differently: it stays SDL's.
  if (!software || !source || std::remainder(degrees, 90.0) == 0) return false;
  Uint32 format;
  int access, w, h;
  SDL_ScaleMode scale;
  if (SDL_QueryTexture(source, &format, &access, &w, &h) != 0 || access != SDL_TEXTUREACCESS_STREAMING ||
      SDL_BYTESPERPIXEL(format) != 4 || SDL_GetTextureScaleMode(source, &scale) != 0 ||
      scale == SDL_ScaleModeNearest || w < 2 || h < 2)
    return false;
  // The software renderer takes whole pixels of the place and size, as here.
  const int x0 = static_cast<int>(dst.x), y0 = static_cast<int>(dst.y);
  const int dw = static_cast<int>(dst.w), dh = static_cast<int>(dst.h);
  if (dw <= 0 || dh <= 0) return true;
  // Source texels an output pixel (a picture drawn scaled: its size in motion).
  const double perX = static_cast<double>(w) / dw, perY = static_cast<double>(h) / dh;

  // Output pixel d (centre d + 0.5, from dst's corner) shows the point
  // q = c + R(-angle) (d + 0.5 - c) of the unturned quad, mirrored there,
  // then scaled to the source; texel centres at i + 0.5.
  const double rad = degrees * std::numbers::pi / 180.0, cs = std::cos(rad), sn = std::sin(rad);
  const double cx = center.x, cy = center.y;
  double bx0 = 1e18, by0 = 1e18, bx1 = -1e18, by1 = -1e18;
  for (auto [px, py] : {std::pair{0.5, 0.5}, {dw - 0.5, 0.5}, {0.5, dh - 0.5}, {dw - 0.5, dh - 0.5}}) {
    double dx = px - cx, dy = py - cy;
    double rx = cx + dx * cs - dy * sn, ry = cy + dx * sn + dy * cs;
    bx0 = std::min(bx0, rx), by0 = std::min(by0, ry), bx1 = std::max(bx1, rx), by1 = std::max(by1, ry);
  }
  int boxX = static_cast<int>(std::floor(bx0)), boxY = static_cast<int>(std::floor(by0));
  int boxW = static_cast<int>(std::ceil(bx1)) - boxX, boxH = static_cast<int>(std::ceil(by1)) - boxY;
  // Only what can show: the box within the output and the clip (a zoomed
  // picture reaches far past the screen).
  SDL_Rect visible{0, 0, 0, 0};
  if (SDL_GetRendererOutputSize(renderer, &visible.w, &visible.h) != 0) return false;
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&visible, &clip, &visible)) return true;
  }
  const SDL_Rect whole{x0 + boxX, y0 + boxY, boxW, boxH};
  SDL_Rect shown;
  if (!SDL_IntersectRect(&whole, &visible, &shown)) return true;
  boxX = shown.x - x0, boxY = shown.y - y0, boxW = shown.w, boxH = shown.h;

  // The box is made a strip of rows at a time: a small scratch, not one as
  // big as the screen kept for as long as the renderer lives.
  const int strip = std::min(boxH, kStripRows);
  if (format != SDL_PIXELFORMAT_RGBA32) return false;
  if (!scratch || scratchW < boxW || scratchH < strip) {
    if (scratch) SDL_DestroyTexture(scratch);
    scratchW = std::max(scratchW, boxW);
    scratchH = std::max(scratchH, strip);
    scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, scratchW, scratchH);
    if (!scratch) {
      scratchW = scratchH = 0;
      return false;
    }
  }
  SDL_BlendMode mode;
  Uint8 r, g, b, a;
  SDL_GetTextureBlendMode(source, &mode);
  SDL_GetTextureColorMod(source, &r, &g, &b);
  SDL_GetTextureAlphaMod(source, &a);
  SDL_SetTextureBlendMode(scratch, mode);
  SDL_SetTextureColorMod(scratch, r, g, b);
  SDL_SetTextureAlphaMod(scratch, a);
  // Locking flushes draws still queued that write the source.
  void* srcPixels;
  int srcPitch;
  if (SDL_LockTexture(source, nullptr, &srcPixels, &srcPitch) != 0) return false;
  const bool mirrorX = flip & SDL_FLIP_HORIZONTAL, mirrorY = flip & SDL_FLIP_VERTICAL;
  constexpr double kOne = 65536.0;
  // Source steps a pixel to the right; mirroring runs the source backwards.
  const int stepU = static_cast<int>(std::lround((mirrorX ? -cs : cs) * perX * kOne));
  const int stepV = static_cast<int>(std::lround((mirrorY ? sn : -sn) * perY * kOne));
  const auto* src = static_cast<const std::uint8_t*>(srcPixels);
  for (int top = 0; top < boxH; top += strip) {
    const int count = std::min(strip, boxH - top);
    void* outPixels;
    int outPitch;
    const SDL_Rect part{0, 0, boxW, count};
    if (SDL_LockTexture(scratch, &part, &outPixels, &outPitch) != 0) break;
    for (int y = 0; y < count; ++y) {
      auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(outPixels) + y * outPitch);
      const double dx = boxX + 0.5 - cx, dy = boxY + top + y + 0.5 - cy;
      double u = cx + dx * cs + dy * sn, v = cy - dx * sn + dy * cs;
      // Mirrored as SDL's own turned copy mirrors: one pixel over from a true
      // mirror image, kept so that a turned sprite lands where it always did.
      if (mirrorX) u = dw + 1 - u;
      if (mirrorY) v = dh + 1 - v;
      u *= perX;
      v *= perY;
      // 16.16 fixed point, texel centres at whole numbers.
      int fu = static_cast<int>(std::floor((u - 0.5) * kOne)), fv = static_cast<int>(std::floor((v - 0.5) * kOne));
      for (int x = 0; x < boxW; ++x, fu += stepU, fv += stepV) {
        const int iu = fu >> 16, iv = fv >> 16;
        if (static_cast<unsigned>(iu) >= static_cast<unsigned>(w - 1) ||
            static_cast<unsigned>(iv) >= static_cast<unsigned>(h - 1)) {
          out[x] = 0;
          continue;
        }
        const auto* row = reinterpret_cast<const std::uint32_t*>(src + static_cast<std::size_t>(iv) * srcPitch) + iu;
        const auto* next =
            reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const std::uint8_t*>(row) + srcPitch);
        // Clear texels (much of a cut-out picture) blend to clear.
        if ((row[0] | row[1] | next[0] | next[1]) == 0) {
          out[x] = 0;
          continue;
        }
        out[x] = Bilinear(row, next, (fu >> 9) & 0x7F, (fv >> 9) & 0x7F);
      }
    }
    SDL_UnlockTexture(scratch);
    const SDL_Rect to{x0 + boxX, y0 + boxY + top, boxW, count};
    SDL_RenderCopy(renderer, scratch, &part, &to);
    // The scratch is written again by the next strip: this one lands now.
    SDL_RenderFlush(renderer);
  }
  SDL_UnlockTexture(source);
  return true;
}

void TurnedCopies::Clear() {
  if (scratch) SDL_DestroyTexture(scratch);
  scratch = nullptr;
  scratchW = scratchH = 0;
  owner = nullptr;
}

}  // namespace engine
