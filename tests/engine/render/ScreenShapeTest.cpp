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
    {"Tablet4by3", 1024, 768, {0, 76.8f, 1024, 614.4f}},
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

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShape, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rendertest
