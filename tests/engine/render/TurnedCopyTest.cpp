// The software renderer's turned copy drawn by TurnedCopies shows what SDL's
// own turned copy shows (turned, mirrored, scaled, tinted, clipped, partly off
// the screen), and is left to SDL where it does not apply.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/TurnedCopy.h"

namespace {

constexpr int kW = 300, kH = 200;     // the output
constexpr int kPicW = 160, kPicH = 120;  // the picture

// The flip is kept as an int so that a case can combine both SDL flip bits with |; it is cast back
// to SDL_RendererFlip where SDL needs it.
struct TurnCase {
  const char* what;
  double degrees;
  int flip;
  float scale;  // drawn size / picture size
  SDL_Color tint;
  bool clipped;
  float x, y;   // the quad's corner
};

void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.what; }

// Holds a software renderer that draws into a surface in memory, a test picture, and the
// TurnedCopies under test. The renderer draws into the surface without owning it, so the surface
// must outlive the renderer.
class SoftwareTarget : public ::testing::Test {
 protected:
  void SetUp() override {
    target = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    // A picture as art is: smooth colours, a soft-edged cut-out.
    std::vector<Uint8> px(kPicW * kPicH * 4);
    for (int y = 0; y < kPicH; ++y)
      for (int x = 0; x < kPicW; ++x) {
        Uint8* p = &px[(y * kPicW + x) * 4];
        // An ellipse with radii of 45% of the picture, 72 pixels across and 54 down. Alpha is full
        // up to d = 0.95 and falls to nothing at d = 1, so the soft edge is about 3.6 pixels wide
        // at the sides.
        const float dx = (x - kPicW * 0.5f) / (kPicW * 0.45f), dy = (y - kPicH * 0.5f) / (kPicH * 0.45f);
        const float d = std::sqrt(dx * dx + dy * dy);
        p[0] = static_cast<Uint8>(x * 255 / kPicW);
        p[1] = static_cast<Uint8>(y * 255 / kPicH);
        p[2] = x < kPicW / 4 ? 40 : 220;  // a stripe down one side shows mirroring
        p[3] = static_cast<Uint8>(std::clamp((1.f - d) * 20.f, 0.f, 1.f) * 255);
      }
    // The access mode comes from the engine, since Draw has to read the picture's pixels, and it
    // declines a static texture.
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, engine::PictureAccess(renderer), kPicW, kPicH);
    ASSERT_NE(picture, nullptr) << SDL_GetError();
    SDL_UpdateTexture(picture, nullptr, px.data(), kPicW * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    // Linear filtering is required for the comparison: Draw returns false for a nearest-pixel
    // texture.
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  }
  // Runs even when an ASSERT in SetUp stopped early, hence the null checks. The order matters: the
  // copies are cleared while the renderer still exists, the texture goes before its renderer, and
  // the surface goes last.
  void TearDown() override {
    turned.Clear();
    if (picture) SDL_DestroyTexture(picture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }

  // The output after `draw`, over a backdrop of one colour.
  template <typename F>
  std::vector<Uint8> Frame(F draw) {
    // Lifts the clip the previous draw may have left, so that both frames of a comparison start
    // from the same state. A draw that wants a clip must therefore set it inside its own callback.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, 30, 140, 90, 255);
    SDL_RenderClear(renderer);
    draw();
    SDL_RenderFlush(renderer);
    std::vector<Uint8> out(kW * kH * 4);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), kW * 4);
    return out;
  }

  SDL_Surface* target = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* picture = nullptr;
  engine::TurnedCopies turned;
};

class TurnedLikeSdl : public SoftwareTarget, public ::testing::WithParamInterface<TurnCase> {};

// Draws the same quad twice over the same backdrop, once through SDL and once through
// TurnedCopies, and compares the two frames channel by channel. Tint and alpha are set on the
// shared picture, so they apply to both.
TEST_P(TurnedLikeSdl, ShowsWhatSdlsTurnedCopyShows) {
  const TurnCase& c = GetParam();
  SDL_SetTextureColorMod(picture, c.tint.r, c.tint.g, c.tint.b);
  SDL_SetTextureAlphaMod(picture, c.tint.a);
  const SDL_FRect dst{c.x, c.y, kPicW * c.scale, kPicH * c.scale};
  // Measured from the quad's corner and deliberately off its middle, so a turn about the wrong
  // point would shift the picture and show up in the differences.
  const SDL_FPoint center{dst.w * 0.3f, dst.h * 0.6f};
  const SDL_Rect clip{60, 30, 170, 120};
  auto setClip = [&] { SDL_RenderSetClipRect(renderer, c.clipped ? &clip : nullptr); };
  const auto sdl = Frame([&] {
    setClip();
    SDL_RenderCopyExF(renderer, picture, nullptr, &dst, c.degrees, &center, static_cast<SDL_RendererFlip>(c.flip));
  });
  bool drawn = false;
  const auto ours = Frame([&] {
    setClip();
    drawn = turned.Draw(renderer, picture, dst, center, c.degrees, c.flip);
  });
  // Stops here if the draw was declined: the second frame would then hold only the backdrop, and
  // the differences would say nothing about the turning.
  ASSERT_TRUE(drawn) << c.what;
  double sum = 0;
  int worst = 0, far = 0;
  for (std::size_t i = 0; i < sdl.size(); ++i) {
    const int d = std::abs(sdl[i] - ours[i]);
    // Adds up the differences, keeps the largest, and counts the channels that are more than 16
    // levels apart.
    sum += d, worst = std::max(worst, d), far += d > 16;
  }
  const double mean = sum / static_cast<double>(sdl.size());
  // The average runs over all 300 * 200 * 4 = 240000 channels, backdrop included, so it catches
  // broad errors while a few bad pixels barely move it. The checks below look at single channels.
  EXPECT_LT(mean, 0.5) << c.what << ": mean difference in levels of 255";
  if (c.scale == 1.f) {
    EXPECT_LE(worst, 8) << c.what << ": the largest difference, drawn at its own size";
  } else {
    // SDL scales, then turns (two filterings); here one: edges differ a little.
    EXPECT_LT(far, static_cast<int>(sdl.size() / 500)) << c.what << ": channels more than 16 levels apart";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedLikeSdl,
    ::testing::Values(TurnCase{"a slight sway", 0.4, 0, 1, {255, 255, 255, 255}, false, 70.3f, 40.6f},
                      TurnCase{"the other way", -7, 0, 1, {255, 255, 255, 255}, false, 70, 40},
                      TurnCase{"mirrored", 37, SDL_FLIP_HORIZONTAL, 1, {255, 255, 255, 255}, false, 70, 40},
                      TurnCase{"mirrored both ways", 181.5, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL, 1,
                               {255, 255, 255, 255}, false, 70, 40},
                      TurnCase{"tinted and faded", 12, 0, 1, {255, 180, 120, 150}, false, 70, 40},
                      TurnCase{"clipped", 20, SDL_FLIP_VERTICAL, 1, {255, 255, 255, 255}, true, 70, 40},
                      TurnCase{"partly off the screen", -25, 0, 1, {255, 255, 255, 255}, false, 200, -50},
                      TurnCase{"shrinking", 9, 0, 0.8f, {255, 255, 255, 255}, false, 70, 40},
                      TurnCase{"growing, mirrored", -15, SDL_FLIP_HORIZONTAL, 1.3f, {255, 255, 255, 255}, false,
                               50, 20}),
    [](const auto& info) {
      // gtest accepts only letters, digits and underscores in names, so "a slight sway" becomes
      // "a_slight_sway". Descriptions must still differ after this, because test names have to be
      // unique.
      std::string name = info.param.what;
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

// A false result means nothing was drawn and the caller should use SDL's own copy. Each refusal
// changes one thing from a call that works, such as the angle or the scale mode.
TEST_F(SoftwareTarget, LeavesToSdlWhatItDoesNotDraw) {
  const SDL_FRect dst{70, 40, kPicW, kPicH};
  const SDL_FPoint center{10, 10};
  // A quarter turn: SDL moves whole pixels.
  EXPECT_FALSE(turned.Draw(renderer, picture, dst, center, 90, 0));
  // A flip with no turn is declined as well: mirroring alone is left to SDL.
  EXPECT_FALSE(turned.Draw(renderer, picture, dst, center, 0, SDL_FLIP_HORIZONTAL));
  // Nearest-pixel sampling is SDL's own cheap path.
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeNearest);
  EXPECT_FALSE(turned.Draw(renderer, picture, dst, center, 10, 0));
  SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  // A static texture's pixels cannot be read.
  SDL_Texture* still = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 8, 8);
  EXPECT_FALSE(turned.Draw(renderer, still, {0, 0, 8, 8}, center, 10, 0));
  SDL_DestroyTexture(still);
  // With linear filtering restored and a 10 degree turn the same picture is accepted, so the
  // refusals above came from their own conditions and not from the setup.
  EXPECT_TRUE(turned.Draw(renderer, picture, dst, center, 10, 0));
}

}  // namespace
