// The orthographic camera: 10 x 6 units at 5:3, letterboxed on other shapes,
// screen <-> world both ways, and which camera is the main one.
#include "InputFixture.h"

namespace inputtest {
namespace {

using engine::Rect;
using engine::Vec2;

// Sets a screen size and a camera, then checks the viewport rectangle and the conversions between
// pixels and world units against numbers worked out by hand. Screen y grows downwards and world y
// upwards, so the view's top-left corner has the larger world y. The screen size is static on
// Camera and outlasts a test, which is why the shape test puts back 1000 x 600.
struct ShapeCase {
  const char* name;
  int width, height;
  Rect viewport;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class CameraShapes : public InputTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(CameraShapes, ViewFillsTheLetterboxAndRoundTrips) {
  const ShapeCase& c = GetParam();
  engine::Camera::SetScreenSize(c.width, c.height);
  camera->Object().SetPosition({2, -1});
  Rect vp = camera->Viewport();
  EXPECT_FLOAT_EQ(vp.x, c.viewport.x);
  EXPECT_FLOAT_EQ(vp.y, c.viewport.y);
  EXPECT_FLOAT_EQ(vp.w, c.viewport.w);
  EXPECT_FLOAT_EQ(vp.h, c.viewport.h);

  // The view's top-left and bottom-right corners land on the letterbox's.
  Vec2 topLeft = camera->WorldToScreen({2 - 5, -1 + 3});
  Vec2 bottomRight = camera->WorldToScreen({2 + 5, -1 - 3});
  EXPECT_NEAR(topLeft.x, vp.x, 1e-3f);
  EXPECT_NEAR(topLeft.y, vp.y, 1e-3f);
  EXPECT_NEAR(bottomRight.x, vp.x + vp.w, 1e-3f);
  EXPECT_NEAR(bottomRight.y, vp.y + vp.h, 1e-3f);
  Vec2 centre = camera->ScreenToWorld({c.width / 2.f, c.height / 2.f});
  EXPECT_NEAR(centre.x, 2, 1e-4f);
  EXPECT_NEAR(centre.y, -1, 1e-4f);
  // The last point lies just inside the view's bottom-right corner, which is at (7, -4) for a
  // camera at (2, -1).
  for (Vec2 w : {Vec2{0, 0}, Vec2{-2.5f, 1.25f}, Vec2{6.9f, -3.9f}}) {
    Vec2 back = camera->ScreenToWorld(camera->WorldToScreen(w));
    EXPECT_NEAR(back.x, w.x, 1e-4f);
    EXPECT_NEAR(back.y, w.y, 1e-4f);
  }
  engine::Camera::SetScreenSize(1000, 600);
}

// At 5:3, a width of 800 needs a height of 480, so 120 of the 600 are left, 60 above and 60 below.
// A height of 900 needs a width of 1500, leaving 300 on each side of 2100.
INSTANTIATE_TEST_SUITE_P(Shapes, CameraShapes,
                         ::testing::Values(ShapeCase{"Reference5by3", 1000, 600, {0, 0, 1000, 600}},
                                           ShapeCase{"Tablet4by3", 800, 600, {0, 60, 800, 480}},
                                           ShapeCase{"Phone21by9", 2100, 900, {300, 0, 1500, 900}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputTest, OrthographicSizeAndAspectSetWhatTheCameraShows) {
  camera->orthographicSize = 1.5f;  // zoomed in twice
  // The size is half the visible height: 1.5 up, and 1.5 * 5 / 3 = 2.5 across.
  EXPECT_NEAR(camera->ScreenToWorld({1000, 0}).x, 2.5f, 1e-4f);
  EXPECT_NEAR(camera->ScreenToWorld({1000, 0}).y, 1.5f, 1e-4f);
  camera->orthographicSize = 3;
  auto* aspect = camera->Object().AddComponent<engine::CameraAspect>();
  EXPECT_FLOAT_EQ(camera->Aspect(), 10.f / 6.f);
  aspect->SetAspect(4.f / 3.f);
  // A height of 600 at 4:3 is 800 wide, leaving 100 on each side. Pixel 900 is then the right
  // edge, at world 3 * 4 / 3 = 4.
  Rect vp = camera->Viewport();  // a 4:3 view pillarboxed on the 5:3 screen
  EXPECT_FLOAT_EQ(vp.x, 100);
  EXPECT_FLOAT_EQ(vp.w, 800);
  EXPECT_NEAR(camera->ScreenToWorld({900, 300}).x, 4, 1e-4f);
}

TEST_F(InputTest, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
  auto* other = world.CreateObject("Other")->AddComponent<engine::Camera>();
  EXPECT_EQ(engine::Camera::Main(), camera);
  camera->SetEnabled(false);
  EXPECT_EQ(engine::Camera::Main(), other);
  other->Object().SetActive(false);
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  camera->SetEnabled(true);
  EXPECT_EQ(engine::Camera::Main(world), camera);
}

}  // namespace
}  // namespace inputtest
