// Real scenes on a 4:3 tablet and a 20:9 phone: the 5:3 view shows whole and
// unchanged (scaled down, it matches the 1000 x 600 frame), the bars beside it
// are the scene's own background and never black, and an open finish popup's
// dim covers them too.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "game/shell/FinishScreen.h"
#include "tests/support/TestGame.h"

namespace {

using engine::Rect;

struct Frame {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// The scene after `seconds`, drawn at width x height; only the last frames
// are drawn (the rest run as headless frames do).
struct Shot {
  Frame frame;
  Rect view;
};
Shot Take(testsupport::TestGame& game, float seconds) {
  auto* render = game.World().GetSystem<engine::RenderSystem>();
  render->SetDrawing(false);
  game.RunSeconds(std::max(0.f, seconds - 0.1f));
  render->SetDrawing(true);
  game.RunFrames(5);
  render->CaptureNextFrame();
  game.RunFrames(1);
  const engine::Texture* t = render->CapturedFrame();
  Shot shot;
  if (!t) return shot;
  shot.frame = {t->Width(), t->Height(), t->Rgba()};
  shot.view = render->Viewport();
  return shot;
}

// Mean absolute difference (levels of 255) between the view of `wide`, boxed
// down to 1000 x 600, and the reference frame, on a grid of sample cells.
double ViewDifference(const Shot& wide, const Frame& reference) {
  double sum = 0;
  int count = 0;
  for (int cy = 5; cy < 600; cy += 10)
    for (int cx = 5; cx < 1000; cx += 10) {
      // The cell of reference pixel (cx, cy) in the wide frame.
      float k = wide.view.w / 1000;
      int x0 = static_cast<int>(wide.view.x + cx * k), y0 = static_cast<int>(wide.view.y + cy * k);
      int n = std::max(1, static_cast<int>(k));
      double mean[3] = {0, 0, 0};
      for (int y = y0; y < y0 + n; ++y)
        for (int x = x0; x < x0 + n; ++x)
          for (int c = 0; c < 3; ++c) mean[c] += wide.frame.At(x, y)[c];
      for (int c = 0; c < 3; ++c) sum += std::abs(mean[c] / (n * n) - reference.At(cx, cy)[c]);
      count += 3;
    }
  return sum / count;
}

// Samples of the bars: how many are near black, and their mean brightness.
struct Bars {
  int black = 0, samples = 0;
  double brightness = 0;
};
Bars SampleBars(const Shot& s) {
  Bars b;
  const Frame& f = s.frame;
  auto sample = [&](int x, int y) {
    const std::uint8_t* p = f.At(x, y);
    int sum = p[0] + p[1] + p[2];
    if (sum < 40) ++b.black;
    b.brightness += sum / 3.0;
    ++b.samples;
  };
  for (int y = 0; y < f.height; y += 6)
    for (int x = 0; x < f.width; x += 6) {
      bool inView = x >= s.view.x && x < s.view.x + s.view.w && y >= s.view.y && y < s.view.y + s.view.h;
      if (!inView) sample(x, y);
    }
  if (b.samples) b.brightness /= b.samples;
  return b;
}

struct Case {
  const char* scene;
  int width, height;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.scene << " " << c.width << "x" << c.height; }

class ScreenShapes : public ::testing::TestWithParam<Case> {};

TEST_P(ScreenShapes, TheViewShowsWholeAndTheBarsCarryOnTheScene) {
  const Case& c = GetParam();
  testsupport::TestGameOptions at5by3;
  at5by3.pixels = true;
  testsupport::TestGame reference(at5by3);
  ASSERT_TRUE(reference.LoadScene(c.scene));
  Shot ref = Take(reference, 1.5f);
  ASSERT_EQ(ref.frame.width, 1000);

  testsupport::TestGameOptions shaped = at5by3;
  shaped.screenWidth = c.width, shaped.screenHeight = c.height;
  testsupport::TestGame game(shaped);
  ASSERT_TRUE(game.LoadScene(c.scene));
  Shot wide = Take(game, 1.5f);
  ASSERT_EQ(wide.frame.width, c.width);
  EXPECT_LT(ViewDifference(wide, ref.frame), 6) << "the view, scaled to 1000 x 600, is the reference frame";
  Bars bars = SampleBars(wide);
  ASSERT_GT(bars.samples, 100);
  EXPECT_EQ(bars.black, 0) << "the bars are the scene's, not black";

  // The finish popup's dim darkens the bars with the view.
  if (std::string_view(c.scene).starts_with("Play")) {
    auto* finish = game.World().FindComponentOfType<game::FinishScreen>();
    ASSERT_NE(finish, nullptr);
    finish->ShowPopupFinish();
    Shot popup = Take(game, 1.5f);
    Bars dimmed = SampleBars(popup);
    EXPECT_LT(dimmed.brightness, bars.brightness * 0.75) << "the popup's dim reaches across the bars";
    EXPECT_EQ(dimmed.black, 0);
  }
  EXPECT_EQ(game.Log().Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Scenes, ScreenShapes,
                         ::testing::Values(Case{"Home", 2400, 1080}, Case{"Play1", 1024, 768},
                                           Case{"Play4", 2400, 1080}, Case{"Play9", 1024, 768},
                                           Case{"Play10", 2400, 1080}),
                         [](const auto& info) {
                           const Case& c = info.param;
                           return std::string(c.scene) + "_" + std::to_string(c.width) + "x" + std::to_string(c.height);
                         });

}  // namespace
