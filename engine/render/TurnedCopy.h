#pragma once
// A picture drawn turned (and mirrored) at its own pixel size by the software
// renderer, about ten times cheaper than SDL's own turned copy: SDL makes a
// turned surface with a slow per-channel filter into a fresh allocation on
// every draw; here one bilinear pass (two channels a multiply) writes into a
// kept scratch texture that is then copied as a plain picture. The pixels are
// those SDL's filter makes, within a level or two: the same texel centres, the
// same straight-alpha blend of four texels, the same hard cut half a texel in
// from the picture's edge.
//
// A scaled turned draw (a size in motion) is sampled straight from the
// source, where SDL scales first and then turns: a touch sharper, the same
// place. Only the part of the box within the output and the clip is made.
//
// Only where that holds: a software renderer, a streaming source of 32-bit
// pixels (its pixels readable through a lock there) and linear filtering, at
// a turn other than a quarter (SDL moves whole pixels for those, cheaply).
// Elsewhere (a GPU renderer above all) Draw returns false and the caller
// draws with SDL_RenderCopyEx, which costs a GPU nothing.
struct SDL_FPoint;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class TurnedCopies {
 public:
  ~TurnedCopies() { Clear(); }
  // Draws `source` into `dst` (any size) turned `degrees` clockwise on
  // screen about `center` (from dst's corner), mirrored by `flip`
  // (SDL_RendererFlip) before the turn, with the source's blend mode, tint and
  // alpha. With SDL_BLENDMODE_NONE the whole bounding box is written (the
  // pixels outside the turned picture cleared), as a draw into a cleared
  // target wants. False: nothing drawn, the caller draws it.
  bool Draw(SDL_Renderer* renderer, SDL_Texture* source, const SDL_FRect& dst, const SDL_FPoint& center,
            double degrees, int flip);
  void Clear();

 private:
  SDL_Renderer* owner = nullptr;
  bool software = false;
  SDL_Texture* scratch = nullptr;
  int scratchW = 0, scratchH = 0;
};

// The SDL_TextureAccess for pictures that may be drawn turned: streaming on the
// software renderer (where it costs nothing more than static and lets
// TurnedCopies read the pixels), static elsewhere (a GPU renderer would keep
// a second copy of a streaming texture's pixels).
int PictureAccess(SDL_Renderer* renderer);

}  // namespace engine
