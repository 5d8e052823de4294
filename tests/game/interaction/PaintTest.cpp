// Pixel masks: the counts kept by the brush against a full count after every
// stroke (overlapping strokes, strokes over the edges, colouring that adds and
// removes counted pixels), a mask with nothing to count, and the tool that
// wipes a mask to clean and hands over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/ClearMatla.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/Paint.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

constexpr int kW = 64, kH = 48;

// Mostly counted pixels, with some that never count: transparent ones, and
// visible ones with a channel at 0 (pure black and pure red); and channels at
// the byte's edges (1, 128, 255) on either side of counting.
std::shared_ptr<engine::Texture> Dirt() {
  const std::uint8_t kinds[][4] = {{120, 80, 40, 255}, {120, 0, 0, 255}, {0, 0, 0, 255}, {120, 80, 40, 0},
                                   {1, 1, 1, 1},       {128, 129, 255, 1}, {128, 128, 128, 0}, {255, 255, 0, 128},
                                   {120, 80, 40, 200}, {120, 80, 40, 255}, {200, 160, 90, 255}};
  std::vector<std::uint8_t> rgba(kW * kH * 4);
  for (int i = 0; i < kW * kH; ++i) {
    const auto& kind = kinds[(i * 7 + i / kW) % 11];
    std::copy(kind, kind + 4, &rgba[static_cast<std::size_t>(i) * 4]);
  }
  return engine::Texture::FromPixels(kW, kH, rgba.data());
}

struct MaskFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::World& w = game.World();
  engine::GameObject* mask = nullptr;
  game::Paint* paint = nullptr;

  void MakeMask(std::shared_ptr<engine::Texture> texture) {
    mask = w.CreateObject("Mask");
    mask->SetPosition({1, 0.5f});
    auto* sprite = mask->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Of(std::move(texture));
    sprite->size = {kW / 100.f, kH / 100.f};  // 100 pixels a unit
    paint = mask->AddComponent<game::Paint>();
    paint->RectPaint = 12;
    paint->R = 5;
  }
  // Counted the slow way, byte by byte: pixels whose four channels are all above 0.
  int FullCount() const {
    const auto& rgba = paint->texture->Rgba();
    int n = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) n += rgba[i] && rgba[i + 1] && rgba[i + 2] && rgba[i + 3];
    return n;
  }
  // Pixel (x, y) of the mask, bottom-left origin, as a world point.
  engine::Vec2 At(float x, float y) const {
    return mask->Position() + engine::Vec2{(x - kW / 2) / 100.f, (y - kH / 2) / 100.f};
  }
  // The brush the slow way, on a copy: every pixel of the window within R of
  // the centre pixel; Clear zeroes alpha, Draw colours the visible ones.
  static void ReferenceDab(std::vector<std::uint8_t>& rgba, int cx, int cy, int window, float r,
                           game::Paint::PaintType type, const std::uint8_t colour[4]) {
    for (int j = cy - window / 2; j < cy + window / 2; ++j)
      for (int i = cx - window / 2; i < cx + window / 2; ++i) {
        if (i < 0 || j < 0 || i >= kW || j >= kH) continue;
        if (std::sqrt(float((i - cx) * (i - cx) + (j - cy) * (j - cy))) > r) continue;
        std::uint8_t* p = &rgba[(static_cast<std::size_t>(kH - 1 - j) * kW + i) * 4];
        if (type == game::Paint::PaintType::Clear) p[3] = 0;
        else if (p[3]) std::copy(colour, colour + 4, p);
      }
  }
  // Dabs on pixel centres along a line in mask pixels, on the mask and on `reference`.
  void Stroke(engine::Vec2 from, engine::Vec2 to, game::Paint::PaintType type, std::vector<std::uint8_t>& reference) {
    const std::uint8_t colour[4] = {Byte(paint->cPaint.r), Byte(paint->cPaint.g), Byte(paint->cPaint.b),
                                    Byte(paint->cPaint.a)};
    for (int k = 0; k <= 10; ++k) {
      const int x = static_cast<int>(std::lround(from.x + (to.x - from.x) * k / 10.f));
      const int y = static_cast<int>(std::lround(from.y + (to.y - from.y) * k / 10.f));
      paint->Dab(At(x + 0.5f, y + 0.5f), type);
      // The centre pixel counts from the middle, rounding toward it.
      ReferenceDab(reference, static_cast<int>(std::trunc(x + 0.5f - kW / 2)) + kW / 2,
                   static_cast<int>(std::trunc(y + 0.5f - kH / 2)) + kH / 2, paint->RectPaint, paint->R, type, colour);
    }
  }
  static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }
};

TEST_F(MaskFixture, KeptCountsMatchAFullCountAfterEveryStroke) {
  MakeMask(Dirt());
  game.RunFrames(1);
  ASSERT_GT(paint->CountPixels, 0);
  EXPECT_EQ(paint->CountPixels, FullCount());
  EXPECT_EQ(game::Paint::CountedPixels(*paint->texture), FullCount());
  EXPECT_FLOAT_EQ(paint->CheckPixel(), 100.f);

  std::vector<std::uint8_t> reference = paint->texture->Rgba();
  using T = game::Paint::PaintType;
  struct Case {
    const char* label;
    engine::Vec2 from, to;  // in mask pixels
    T type;
    engine::Color colour;
    bool outside = false;
  } strokes[] = {
      {"across the middle", {5, 24}, {60, 24}, T::Clear, {}},
      {"over the same row again", {60, 25}, {5, 23}, T::Clear, {}},
      {"crossing it", {30, 2}, {34, 46}, T::Clear, {}},
      {"off the left edge", {-8, 40}, {3, 44}, T::Clear, {}},
      {"along the top edge", {0, 47}, {63, 47}, T::Clear, {}},
      {"past the bottom right corner", {58, 2}, {70, -6}, T::Clear, {}},
      {"wholly outside", {-40, -40}, {-20, -30}, T::Clear, {}, true},
      {"colouring with a colour that counts", {10, 10}, {50, 12}, T::Draw, {0.9f, 0.5f, 0.3f, 1}},
      {"colouring with one that does not", {12, 8}, {20, 40}, T::Draw, {0, 0.5f, 0.3f, 1}},
      {"colouring over the wiped row", {20, 24}, {40, 24}, T::Draw, {0.9f, 0.5f, 0.3f, 1}},
      {"colouring with a transparent colour", {40, 30}, {50, 44}, T::Draw, {0.9f, 0.5f, 0.3f, 0}},
      {"colouring where that left nothing", {40, 30}, {50, 44}, T::Draw, {0.9f, 0.5f, 0.3f, 1}},
  };
  for (const Case& s : strokes) {
    SCOPED_TRACE(s.label);
    paint->cPaint = s.colour;
    const int before = paint->Counted();
    Stroke(s.from, s.to, s.type, reference);
    EXPECT_TRUE(paint->texture->Rgba() == reference) << "the pixels the slow brush would leave";
    EXPECT_EQ(paint->Counted(), FullCount());
    EXPECT_FLOAT_EQ(paint->CheckPixel(), static_cast<float>(FullCount()) * 100.f / static_cast<float>(paint->CountPixels));
    if (s.outside) {
      EXPECT_EQ(paint->Counted(), before) << "no pixel changes";
    }
  }
  EXPECT_LT(paint->CheckPixel(), 100.f);
  paint->ClearAll();
  EXPECT_EQ(paint->CheckPixel(), 0.f);
  EXPECT_EQ(FullCount(), 0);
  paint->cPaint = engine::Color::White();
  paint->Dab(At(30, 30), T::Draw);
  EXPECT_EQ(paint->CheckPixel(), 0.f) << "colouring needs visible pixels";
}

TEST_F(MaskFixture, AMaskWithNothingToCountReadsCleanWithAnErrorLine) {
  std::vector<std::uint8_t> black(kW * kH * 4, 0);
  for (std::size_t i = 3; i < black.size(); i += 4) black[i] = 255;  // opaque black: never counted
  MakeMask(engine::Texture::FromPixels(kW, kH, black.data()));
  game.RunFrames(1);
  EXPECT_EQ(paint->CountPixels, 0);
  EXPECT_EQ(paint->CheckPixel(), 0.f);
  EXPECT_TRUE(game.Log().Contains("no pixel with all four channels above 0"));
  paint->cPaint = {0.5f, 0.5f, 0.5f, 1};
  paint->Dab(At(30, 30), game::Paint::PaintType::Draw);
  EXPECT_EQ(paint->CheckPixel(), 100.f) << "anything counted is all of nothing";
}

struct WipeCase {
  const char* label;
  int left;  // of the 100 counted pixels, still there when the finger lifts
  bool finishes;
};

TEST_F(MaskFixture, TheToolWipesToTwoPercentThenClearsTheRestAndHandsOver) {
  for (const WipeCase& c : {WipeCase{"3 % left does not finish", 3, false},
                            WipeCase{"2 % left finishes", 2, true}}) {
    SCOPED_TRACE(c.label);
    testsupport::TestGame local;
    engine::World& lw = local.World();
    testsupport::AddMainCamera(lw);
    // A mask of 100 counted pixels in a row; the test wipes all but a few by hand.
    std::vector<std::uint8_t> rgba(100 * 4, 200);
    auto* maskObject = lw.CreateObject("Mud");
    maskObject->SetPosition({2, 0});
    auto* sprite = maskObject->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Of(engine::Texture::FromPixels(100, 1, rgba.data()));
    sprite->size = {1, 0.01f};
    auto* mud = maskObject->AddComponent<game::Paint>();

    auto* drap = &testsupport::AddDraggable(lw, "Sponge", {-3, 0});
    auto* sponge = &drap->Object();
    auto* tip = lw.CreateObject("Tip", sponge);
    auto* next = lw.CreateObject("Next");
    next->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
    auto* tool = sponge->AddComponent<game::ClearMatla>();
    tool->MyPaint = mud;
    tool->PositionBegin = tip;
    tool->Next = next->AddComponent<game::ActiveToPlay>();
    tool->RectPaint = 4;
    tool->R = 2;
    local.RunFrames(1);
    ASSERT_EQ(mud->CountPixels, 100);

    engine::ScriptedPointer finger(lw);
    finger.Press(*sponge);
    EXPECT_EQ(mud->myType, game::Paint::PaintType::Clear);
    // Wipe by hand all but the last few pixels, then hold the tool off the mask.
    // A dab at x wipes x - 2 to x + 1.
    const int keep = c.left;
    for (int x = keep + 2; x < 100; ++x) mud->Dab(maskObject->Position() + engine::Vec2{(x - 50) / 100.f, 0},
                                              game::Paint::PaintType::Clear);
    finger.MoveTo(engine::Vec2{-1, 2});
    finger.Hold(0.2f);
    EXPECT_EQ(mud->Counted(), c.finishes ? 0 : keep) << "a finished wipe clears the rest at once";
    EXPECT_EQ(tool->check, !c.finishes);
    finger.Release();
    EXPECT_EQ(mud->myType, game::Paint::PaintType::Default) << "the brush rests once the finger lifts";
    local.RunSeconds(1.5f);
    EXPECT_EQ(next->GetComponent<engine::Collider2D>()->Enabled(), c.finishes);
    if (c.finishes) {
      EXPECT_LT(engine::Vec2::Distance(sponge->LocalPosition(), {-3, 0}), 1e-3f);
    } else {
      EXPECT_EQ(mud->Counted(), keep) << "a release keeps the partly wiped mask";
    }
    EXPECT_TRUE(local.Log().Errors().empty());
  }
}

}  // namespace
