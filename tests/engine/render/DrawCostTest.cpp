// What the renderer leaves undone: what an opaque full-screen picture in front
// hides is not drawn, and a tinted, mirrored or turned sprite that holds still
// pays for its look once, while a change of look shows at once.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIImage.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Color;

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Rgba kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255};

// A level's worth of pictures: a background and a grid of small sprites.
constexpr int kSceneSprites = 1 + 24;

struct CoverCase {
  const char* what;
  bool ui;          // the cover is a UI image on a canvas, else a world sprite
  float alpha;      // of its colour
  float degrees;    // its turn (world only)
  float width;      // in world units (the view is 10 x 6)
  bool holed;       // its picture has a clear pixel
  bool hides;
};

void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.what; }

class Covers : public RenderFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(Covers, AnOpaqueFullScreenPictureHidesWhatIsUnderIt) {
  const CoverCase& c = GetParam();
  AddSprite("Background", kRed, {}, "BG")->size = {10, 6};
  for (int i = 0; i < kSceneSprites - 1; ++i)
    AddSprite("Thing", kBlue, {-4.5f + (i % 8) * 1.2f, -2.f + (i / 8) * 1.5f}, "Item", i);
  auto cover = Solid(kGreen, 100, 60);
  if (c.holed) cover->SetPixel(50, 30, {0, 0, 0, 0});
  if (c.ui) {
    auto* canvas = world->CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* panel = world->CreateObject("Panel", canvas);
    panel->AddComponent<engine::RectTransform>()->size = {c.width * 100, 600};
    auto* image = panel->AddComponent<engine::UIImage>();
    image->sprite = engine::Sprite::Of(cover);
    image->color = {1, 1, 1, c.alpha};
  } else {
    auto* popup = AddSprite("Popup", Color::White(), {}, "Particle");
    popup->sprite = engine::Sprite::Of(cover);
    popup->size = {c.width, 6};
    popup->color = {1, 1, 1, c.alpha};
    popup->Object().SetRotation(c.degrees);
    // One thing in front of the popup is still drawn.
    AddSprite("OnThePopup", kBlue, {0, 0}, "Particle", 1);
  }
  Draw();  // the cover's opacity is learnt as it is uploaded
  const auto& frame = Draw();
  const int covers = c.ui ? 1 : 2;
  EXPECT_EQ(render->LastFrameStats().draws, c.hides ? covers : kSceneSprites + covers) << c.what;
  if (c.hides) {
    // The cover's own pixels where the background and things were.
    EXPECT_TRUE(Near(At(frame, 30, 30), kGreenPx)) << c.what << ": " << At(frame, 30, 30);
    EXPECT_TRUE(Near(At(frame, 50, 500), kGreenPx)) << c.what << ": " << At(frame, 50, 500);
    if (!c.ui) {
      EXPECT_TRUE(Near(At(frame, 500, 300), kBluePx)) << c.what << ": the sprite in front";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Covers,
    ::testing::Values(CoverCase{"a world popup's opaque board", false, 1, 0, 10, false, true},
                      CoverCase{"a board wider than the view", false, 1, 0, 12, false, true},
                      CoverCase{"a board half a pixel short of the view", false, 1, 0, 9.99f, false, false},
                      CoverCase{"a see-through veil", false, 0.45f, 0, 10, false, false},
                      CoverCase{"a turned board", false, 1, 5, 12, false, false},
                      CoverCase{"a board with one clear pixel", false, 1, 0, 10, true, false},
                      CoverCase{"a full-screen UI panel", true, 1, 0, 10, false, true},
                      CoverCase{"a see-through UI panel", true, 0.6f, 0, 10, false, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(RenderFixture, WhatACoverHidIsDrawnAgainOnceItGoes) {
  AddSprite("Background", kRed, {}, "BG")->size = {10, 6};
  auto* popup = AddSprite("Popup", kGreen, {}, "Particle");
  popup->size = {10, 6};
  Draw();
  Draw();
  EXPECT_EQ(render->LastFrameStats().draws, 1);
  popup->Object().SetActive(false);
  const auto& frame = Draw();
  EXPECT_EQ(render->LastFrameStats().draws, 1);
  EXPECT_TRUE(Near(At(frame, 500, 300), {255, 0, 0, 255})) << At(frame, 500, 300);
}

// A look: the tint, mirroring or turn a sprite holds.
struct LookCase {
  const char* what;
  Color tint;
  bool mirrored;
  float degrees;
  Color otherTint;  // the look it changes to
};

void PrintTo(const LookCase& c, std::ostream* os) { *os << c.what; }

class KeptLooks : public RenderFixture, public ::testing::WithParamInterface<LookCase> {};

TEST_P(KeptLooks, AreMadeOnceWhileTheyHoldAndAgainWhenTheyChange) {
  const LookCase& c = GetParam();
  AddSprite("Back", {0, 0, 0, 1}, {}, "BG")->size = {10, 6};
  // Drawn at its own size (100 px a unit, one unit), so its look can be kept.
  auto picture = Solid(kGreen, 100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 30; ++x) picture->SetPixel(x, y, kBlue);  // a stripe shows mirroring
  picture->SetPixelsPerUnit(100);
  auto* s = AddSprite("Look", Color::White(), {0.5f, 0.5f});
  s->sprite = engine::Sprite::Of(picture);
  s->color = c.tint;
  s->flipX = c.mirrored;
  s->Object().SetRotation(c.degrees);
  // Drawn directly: the look is not steady yet. (Draw's frame is reused: copied.)
  const std::vector<std::uint8_t> direct = Draw().Rgba();
  int made = render->LastFrameStats().looksMade;
  for (int i = 0; i < 12; ++i) {
    // Moving by whole pixels keeps the look.
    s->Object().SetPosition({0.5f + (i % 2) * 0.01f, 0.5f});
    Draw();
    made += render->LastFrameStats().looksMade;
  }
  EXPECT_EQ(made, 1) << c.what << ": looks made while it held";
  s->Object().SetPosition({0.5f, 0.5f});
  const auto& kept = Draw();
  EXPECT_EQ(render->LastFrameStats().looksMade, 0);
  int differ = 0;
  for (int y = 180; y < 320; ++y)
    for (int x = 480; x < 620; ++x) {
      const std::uint8_t* d = &direct[(static_cast<std::size_t>(y) * kept.Width() + x) * 4];
      differ += !Near(At(kept, x, y), {d[0], d[1], d[2], d[3]}, 1);
    }
  EXPECT_EQ(differ, 0) << c.what << ": pixels where the kept look differs from the direct draw";

  s->color = c.otherTint;
  const auto& changed = Draw();
  const Rgba want{0, static_cast<int>(std::lround(c.otherTint.g * 255)), 0, 255};  // the green, tinted
  // The green part, away from the stripe (mirrored or not) and the turned edges.
  EXPECT_TRUE(Near(At(changed, 550, 250), want, 4)) << c.what << ": the new tint shows in the next frame, "
                                                    << At(changed, 550, 250);
  made = 0;
  for (int i = 0; i < 8; ++i) {
    Draw();
    made += render->LastFrameStats().looksMade;
  }
  EXPECT_EQ(made, 1) << c.what << ": the new look is kept in its turn";
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptLooks,
                         ::testing::Values(LookCase{"tinted", {1, 1, 1, 0.5f}, false, 0, {1, 0.5f, 1, 1}},
                                           LookCase{"mirrored", Color::White(), true, 0, {1, 0.5f, 1, 1}},
                                           LookCase{"turned", Color::White(), false, 90, {1, 0.5f, 1, 1}},
                                           LookCase{"turned_a_little", Color::White(), false, 30, {1, 0.5f, 1, 1}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(RenderFixture, AKeptLookOfAPictureWiderThanTheScreenHoldsOnlyWhatShows) {
  AddSprite("Back", {0, 0, 0, 1}, {}, "BG")->size = {10, 6};
  // 16 x 10 units at its own size (a zoomed-in veil): most of it off the screen.
  auto picture = Solid(kGreen, 1600, 1000);
  for (int y = 0; y < 1000; ++y)
    for (int x = 0; x < 1600; x += 50) picture->SetPixel(x, y, kBlue);  // stripes show where it stands
  picture->SetPixelsPerUnit(100);
  auto* s = AddSprite("Veil", Color::White(), {0.3f, 0.2f});
  s->color = {1, 1, 1, 0.6f};
  s->sprite = engine::Sprite::Of(picture);
  auto same = [&](const char* when) {
    const std::vector<std::uint8_t> kept = Draw().Rgba();
    int differ = 0;
    // Drawn directly for comparison: a tint the kept look has never seen.
    const Color tint = s->color;
    s->color = {1, 1, 1, 0.6f + 1e-3f};
    const auto& direct = Draw();
    for (int y = 0; y < 600; y += 3)
      for (int x = 0; x < 1000; x += 3) {
        const std::uint8_t* k = &kept[(static_cast<std::size_t>(y) * 1000 + x) * 4];
        differ += !Near(At(direct, x, y), {k[0], k[1], k[2], k[3]}, 1);
      }
    s->color = tint;
    EXPECT_EQ(differ, 0) << when << ": pixels where the kept look differs from the direct draw";
  };
  int made = 0;
  for (int i = 0; i < 8; ++i) {
    Draw();
    made += render->LastFrameStats().looksMade;
  }
  EXPECT_EQ(made, 1) << "looks made while it held";
  same("still");
  // Moved: what shows now is another part of it, so the look is made again.
  s->Object().SetPosition({0.81f, -0.33f});
  made = 0;
  for (int i = 0; i < 8; ++i) {
    Draw();
    made += render->LastFrameStats().looksMade;
  }
  EXPECT_EQ(made, 1) << "looks made after it moved";
  same("moved");
}

}  // namespace
}  // namespace rendertest
