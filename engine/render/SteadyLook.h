#pragma once
// The finished look of a sprite that is tinted, mirrored or turned and stays
// so from frame to frame. The software renderer pays for those at every draw
// (a tinted copy about 20 ns a pixel, a turned one about 40, a plain one 1):
// here the look is drawn once into a texture of its own and copied from there
// while nothing about it changes. Where it sits on screen may change: the
// look is kept relative to whole pixels.
#include <cstdint>
#include <unordered_map>

#include "engine/core/Math.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TurnedCopies;

struct Look {
  SDL_Texture* source = nullptr;
  Rect dst;     // output pixels
  Vec2 center;  // turning point, from dst's corner
  float degrees = 0;     // clockwise on screen, as SDL takes it
  int flip = 0;          // SDL_RendererFlip
  std::uint8_t tint[4] = {255, 255, 255, 255};
};

class SteadyLooks {
 public:
  ~SteadyLooks() { Clear(); }
  // Draws `look` for `drawer` from its kept texture, made now if the kept
  // one shows another look. False (nothing drawn) when the renderer cannot
  // draw into textures: the caller draws the look itself.
  // A turned look is made by `turned` where it can.
  bool Draw(SDL_Renderer* renderer, const void* drawer, const Look& look, std::uint64_t frame,
            TurnedCopies* turned = nullptr);
  // Lets go of the looks of drawers not drawn since `frame`.
  void Prune(std::uint64_t frame);
  void Clear();
  // Looks drawn into a kept texture so far (each a tint, turn or mirroring paid).
  std::uint64_t Made() const { return made; }

 private:
  struct Kept {
    Look look;
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0, w = 0, h = 0;  // where it goes, relative to the whole-pixel corner of dst
    std::uint64_t lastFrame = 0;
    // Cut to the part that showed when made: valid only at that corner and
    // with that visible rectangle (x, y, w, h).
    bool cut = false;
    int cutX = 0, cutY = 0;
    int cutTo[4] = {0, 0, 0, 0};
  };
  std::unordered_map<const void*, Kept> kept;
  std::uint64_t made = 0;
};

}  // namespace engine
