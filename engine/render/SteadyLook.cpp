#include "engine/render/SteadyLook.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/render/TurnedCopy.h"

namespace engine {
namespace {

bool SameLook(const Look& a, const Look& b) {
  // Only whole pixels of the place count: the software renderer truncates it.
  return a.source == b.source && static_cast<int>(a.dst.w) == static_cast<int>(b.dst.w) &&
         static_cast<int>(a.dst.h) == static_cast<int>(b.dst.h) && a.center.x == b.center.x &&
         a.center.y == b.center.y && a.degrees == b.degrees && a.flip == b.flip &&
         std::memcmp(a.tint, b.tint, sizeof a.tint) == 0;
}

}  // namespace

bool SteadyLooks::Draw(SDL_Renderer* renderer, const void* drawer, const Look& look, std::uint64_t frame,
                       TurnedCopies* turned) {
  const int ox = static_cast<int>(look.dst.x), oy = static_cast<int>(look.dst.y);
  // What can show: the output within the clip.
  SDL_Rect visible{0, 0, 0, 0};
  SDL_GetRendererOutputSize(renderer, &visible.w, &visible.h);
  if (SDL_RenderIsClipEnabled(renderer)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    if (!SDL_IntersectRect(&visible, &clip, &visible)) visible = {0, 0, 0, 0};
  }
  Kept& k = kept[drawer];
  // A look cut to what showed holds only while it stands in the same place.
  const bool moved = k.cut && (ox != k.cutX || oy != k.cutY || visible.x != k.cutTo[0] || visible.y != k.cutTo[1] ||
                               visible.w != k.cutTo[2] || visible.h != k.cutTo[3]);
  if (!k.texture || !SameLook(k.look, look) || moved) {
    if (k.texture) SDL_DestroyTexture(k.texture);
    k = {look, nullptr, 0, 0, 0, 0, frame};
    // The turned quad's bounds around the whole-pixel corner, with a margin
    // for the smoothing at its edges.
    const float w = static_cast<float>(static_cast<int>(look.dst.w)), h = static_cast<float>(static_cast<int>(look.dst.h));
    const float rad = look.degrees * 3.14159265f / 180.f, c = std::cos(rad), s = std::sin(rad);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (auto [px, py] : {std::pair{0.f, 0.f}, {w, 0.f}, {0.f, h}, {w, h}}) {
      float dx = px - look.center.x, dy = py - look.center.y;
      float rx = look.center.x + dx * c - dy * s, ry = look.center.y + dx * s + dy * c;
      x0 = std::min(x0, rx), y0 = std::min(y0, ry), x1 = std::max(x1, rx), y1 = std::max(y1, ry);
    }
    k.x = static_cast<int>(std::floor(x0)) - 2;
    k.y = static_cast<int>(std::floor(y0)) - 2;
    k.w = static_cast<int>(std::ceil(x1)) + 2 - k.x;
    k.h = static_cast<int>(std::ceil(y1)) + 2 - k.y;
    // A picture reaching well past the screen (zoomed in) keeps only the
    // part that shows, not megabytes of look nobody sees.
    const SDL_Rect whole{ox + k.x, oy + k.y, k.w, k.h};
    SDL_Rect shown;
    if (!SDL_IntersectRect(&whole, &visible, &shown)) {
      kept.erase(drawer);
      return true;  // nothing of it shows
    }
    if (!SDL_RectEquals(&whole, &shown)) {
      k.cut = true;
      k.cutX = ox, k.cutY = oy;
      k.cutTo[0] = visible.x, k.cutTo[1] = visible.y, k.cutTo[2] = visible.w, k.cutTo[3] = visible.h;
      k.x = shown.x - ox, k.y = shown.y - oy, k.w = shown.w, k.h = shown.h;
    }
    SDL_Texture* previous = SDL_GetRenderTarget(renderer);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    k.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, k.w, k.h);
    if (!k.texture || SDL_SetRenderTarget(renderer, k.texture) != 0) {
      if (k.texture) SDL_DestroyTexture(k.texture);
      kept.erase(drawer);
      SDL_SetRenderTarget(renderer, previous);
      return false;
    }
    SDL_SetTextureBlendMode(k.texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    // Written, not blended: the kept pixels are the look's own, and one blend
    // of them later is the blend the direct draw made.
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(look.source, &mode);
    SDL_SetTextureBlendMode(look.source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(look.source, look.tint[0], look.tint[1], look.tint[2]);
    SDL_SetTextureAlphaMod(look.source, look.tint[3]);
    SDL_FRect at{static_cast<float>(-k.x), static_cast<float>(-k.y), look.dst.w, look.dst.h};
    SDL_FPoint center{look.center.x, look.center.y};
    if (look.flip == 0 && look.degrees == 0) SDL_RenderCopyF(renderer, look.source, nullptr, &at);
    else if (!turned || !turned->Draw(renderer, look.source, at, center, look.degrees, look.flip))
      SDL_RenderCopyExF(renderer, look.source, nullptr, &at, look.degrees, &center,
                        static_cast<SDL_RendererFlip>(look.flip));
    SDL_SetTextureBlendMode(look.source, mode);
    SDL_SetRenderTarget(renderer, previous);
    ++made;

    if (clipped) SDL_RenderSetClipRect(renderer, &clip);
  }
  k.lastFrame = frame;
  SDL_Rect to{ox + k.x, oy + k.y, k.w, k.h};
  SDL_RenderCopy(renderer, k.texture, nullptr, &to);
  return true;
}

void SteadyLooks::Prune(std::uint64_t frame) {
  for (auto it = kept.begin(); it != kept.end();) {
    if (it->second.lastFrame < frame) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = kept.erase(it);
    } else {
      ++it;
    }
  }
}

void SteadyLooks::Clear() {
  for (auto& [drawer, k] : kept)
    if (k.texture) SDL_DestroyTexture(k.texture);
  kept.clear();
}

}  // namespace engine
