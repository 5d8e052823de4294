// Screens of other shapes than 5:3: the whole 10 x 6 view shows, centred; what
// lies beside it carries on the scene, never black; full-canvas UI (a popup's
// dim) reaches the screen's edges while the rest of the UI keeps its place in
// the view.
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIImage.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Rect;
using engine::Vec2;

struct Shape {
  const char* name;
  int width, height;
  Rect view;  // where the 5:3 view lands, output pixels
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

const Shape kShapes[] = {
    {"Tablet4by3", 1024, 768, {0, 77, 1024, 614}},  // whole pixels
    {"Wide16by9", 1920, 1080, {60, 0, 1800, 1080}},
    {"Phone20by9", 2400, 1080, {300, 0, 1800, 1080}},
};

class ScreenShape : public RenderFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  ScreenShape() : RenderFixture(engine::RenderBackend::Offscreen, {GetParam().width, GetParam().height}) {}

  engine::GameObject* Image(const char* name, engine::GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                            engine::Color color) {
    engine::GameObject* o = world->CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchor = anchor, rt->position = position, rt->size = size;
    o->AddComponent<engine::UIImage>()->color = color;
    return o;
  }
  // A point in each bar (or none at 5:3), output pixels.
  std::vector<Vec2> BarPoints() const {
    const Shape& s = GetParam();
    if (s.view.x > 0) return {{s.view.x / 2, s.height / 2.f}, {s.width - s.view.x / 2, s.height / 2.f}};
    return {{s.width / 2.f, s.view.y / 2}, {s.width / 2.f, s.height - s.view.y / 2}};
  }
};

// A popup's dim fills its canvas: it covers the bars too, and takes the taps
// there, so a finger on a bar cannot reach the level under an open popup. A
// corner button stays at the view's corner, inside the picture.
TEST_P(ScreenShape, FullCanvasImagesCoverTheBarsAndCornerButtonsStayInTheView) {
  const Shape& s = GetParam();
  auto* canvas = world->CreateObject("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto* dim = Image("Dim", canvas, {0.5f, 0.5f}, {}, {0, 0}, {0, 0, 1, 1});
  auto* corner = Image("Home", dim, {0, 1}, {70, -115}, {100, 100}, {1, 0, 0, 1});
  const auto& frame = Draw();
  for (Vec2 p : BarPoints()) {
    EXPECT_TRUE(Near(At(frame, static_cast<int>(p.x), static_cast<int>(p.y)), {0, 0, 255, 255})) << p.x << "," << p.y;
    EXPECT_TRUE(render->UiBlocks(p)) << "the dim takes a tap on the bar";
  }
  const float k = s.view.w / 1000;  // output pixels a canvas pixel
  Vec2 home{s.view.x + 70 * k, s.view.y + 115 * k};
  EXPECT_TRUE(Near(At(frame, static_cast<int>(home.x), static_cast<int>(home.y)), {255, 0, 0, 255}))
      << "the corner button sits by the view's corner, as at 5:3";
  // Without the dim the bars take no tap; the button keeps its place.
  corner->SetParent(canvas);
  dim->SetActive(false);
  const auto& bare = Draw();
  for (Vec2 p : BarPoints()) EXPECT_FALSE(render->UiBlocks(p));
  EXPECT_TRUE(Near(At(bare, static_cast<int>(home.x), static_cast<int>(home.y)), {255, 0, 0, 255}));
}

// The bars carry on the scene's background picture as its mirror image under
// a light haze (a band along the picture's edges shows next to the view's
// edge, the picture's inside further out), never black; a sprite that crosses the view's edge
// goes on into the bar, one wholly outside the view stays unseen; the view
// itself shows whole, its corners where they belong.
TEST_P(ScreenShape, BarsMirrorTheBackdropAndShowOnlyWhatCrossesTheViewsEdge) {
  const Shape& s = GetParam();
  // 10 x 6 units at 20 texels a unit: a green band 0.5 units wide along every edge, red inside.
  auto picture = std::make_shared<engine::Texture>(200, 120);
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      bool band = x < 10 || x >= 190 || y < 10 || y >= 110;
      picture->SetPixel(x, y, band ? engine::Color{0, 1, 0, 1} : engine::Color{1, 0, 0, 1});
    }
  auto* back = AddSprite("Back", {1, 1, 1, 1}, {}, "BG");
  back->sprite = engine::Sprite::Of(picture);
  back->size = {10, 6};
  const bool sideBars = s.view.x > 0;
  // One sprite across the view's edge, one just outside it, by the bars' side.
  Vec2 across = sideBars ? Vec2{-5, 0} : Vec2{0, 3}, outside = sideBars ? Vec2{-5.6f, 2} : Vec2{3, 3.3f};
  AddSprite("Across", {1, 1, 1, 1}, across)->size = {0.6f, 0.6f};
  AddSprite("Outside", {0, 0, 1, 1}, outside)->size = {0.2f, 0.2f};
  const auto& frame = Draw();
  const float k = s.view.h / 6;  // output pixels a unit
  auto px = [&](Vec2 world) {
    return At(frame, static_cast<int>(s.view.x + s.view.w / 2 + world.x * k),
              static_cast<int>(s.view.y + s.view.h / 2 - world.y * k));
  };
  const Rgba green{0, 255, 0, 255}, red{255, 0, 0, 255}, white{255, 255, 255, 255};
  // The mirror image lies under a light haze (70 of 255 of white).
  const Rgba hazedGreen{70, 255, 70, 255}, hazedRed{255, 70, 70, 255};
  auto inBar = [&](Vec2 world, Rgba want) { return Near(px(world), want, 6); };
  if (sideBars) {
    float barUnits = s.view.x / k;
    EXPECT_TRUE(inBar({-5.2f, -1}, hazedGreen)) << "the edge band, mirrored, next to the view's edge: " << px({-5.2f, -1});
    EXPECT_TRUE(inBar({5.2f, -1}, hazedGreen));
    if (barUnits > 0.8f) {
      EXPECT_TRUE(inBar({-5.7f, -1}, hazedRed)) << "further out, the picture's inside: " << px({-5.7f, -1});
      EXPECT_TRUE(inBar({5.7f, -1}, hazedRed));
      EXPECT_TRUE(inBar(outside, hazedRed)) << "a sprite wholly outside the view stays unseen";
    }
    EXPECT_TRUE(Near(px({-5.2f, 0}), white)) << "the sprite across the edge goes on into the bar";
  } else {
    EXPECT_TRUE(inBar({-2, 3.2f}, hazedGreen)) << px({-2, 3.2f});
    EXPECT_TRUE(inBar({-2, -3.2f}, hazedGreen));
    EXPECT_TRUE(Near(px({0, 3.2f}), white));
    EXPECT_TRUE(inBar(outside, hazedGreen)) << "a sprite wholly outside the view stays unseen: " << px(outside);
  }
  // No black anywhere: the bars are all picture.
  int black = 0;
  for (int y = 0; y < s.height; y += 7)
    for (int x = 0; x < s.width; x += 7)
      if (Near(At(frame, x, y), {0, 0, 0, 255}, 20)) ++black;
  EXPECT_EQ(black, 0);
  // The view is whole: its corner texels of the picture are at the view's corners.
  EXPECT_TRUE(Near(px({-4.9f, 2.9f}), green));
  EXPECT_TRUE(Near(px({4.9f, -2.9f}), green));
  EXPECT_TRUE(Near(px({-4.4f, 2.4f}), red));
  EXPECT_TRUE(Near(px({4.4f, -2.4f}), red));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rendertest
