// What the sprite renderer puts on screen: sorting, tint and alpha, texture
// edits, off-screen cameras and the missing-image fallback, read back from the
// software renderer's pixels.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Checker.h"
#include "engine/render/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::Color;

// Each colour appears twice: as float channels for sprites and textures, and as the bytes expected
// on screen. Near compares only r, g and b, so the alpha of the Px constants is never checked.
constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1};
constexpr Rgba kRedPx{255, 0, 0, 255}, kGreenPx{0, 255, 0, 255}, kBluePx{0, 0, 255, 255};

// One pair of overlapping sprites and which of them must win. The layer and order fields go to
// AddSprite unchanged, and the first sprite is red, the second green.
struct SortCase {
  const char* what;
  std::vector<std::string> sceneLayers;  // empty: the default order
  std::string firstLayer;
  int firstOrder;
  std::string secondLayer;
  int secondOrder;
  bool firstOnTop;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// SortCase; without it a failing case would print as raw bytes.
void PrintTo(const SortCase& c, std::ostream* os) { *os << c.what; }

class SortingOrder : public RenderFixture, public ::testing::WithParamInterface<SortCase> {};

// At 100 pixels a unit round (500, 300), the red sprite covers x 450 to 550 and the green one,
// 0.25 units to the right, 475 to 575. So x = 510 lies in the overlap, 460 only in the red and 570
// only in the green. Moving or resizing the sprites means choosing these three columns again.
TEST_P(SortingOrder, DecidesWhichSpriteShowsWhereTheyOverlap) {
  const SortCase& c = GetParam();
  // Set for every case, before the sprites are drawn, so the order under test is in force for the
  // frame that is read back.
  render->Layers().Set(c.sceneLayers);
  // The first is created first, so it also comes first in hierarchy order.
  AddSprite("First", kRed, {0, 0}, c.firstLayer, c.firstOrder);
  AddSprite("Second", kGreen, {0.25f, 0}, c.secondLayer, c.secondOrder);
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 510, 300), c.firstOnTop ? kRedPx : kGreenPx)) << c.what << ": " << At(frame, 510, 300);
  // Outside the overlap each shows whatever the order.
  EXPECT_TRUE(Near(At(frame, 460, 300), kRedPx)) << c.what;
  EXPECT_TRUE(Near(At(frame, 570, 300), kGreenPx)) << c.what;
}

// Several cases give the losing side the larger order, such as BG 50 against Default 0, to show
// that the layer is compared before the order. Cases are named by index because the descriptions
// hold spaces and punctuation, which gtest does not accept in test names.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingOrder,
    ::testing::Values(SortCase{"BG draws behind Default whatever its order", {}, "Default", 0, "BG", 50, true},
                      SortCase{"Item above Default", {}, "Item", -5, "Default", 99, true},
                      SortCase{"Particle above Item", {}, "Item", 0, "Particle", 0, false},
                      SortCase{"higher order in one layer", {}, "Default", 3, "Default", 2, true},
                      SortCase{"equal order: later in hierarchy on top", {}, "Item", 1, "Item", 1, false},
                      SortCase{"an undeclared layer draws after the known ones", {}, "Water", 0, "Particle", 9, true},
                      SortCase{"a scene's own list replaces the default", {"Item", "BG"}, "BG", 0, "Item", 9, true}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The child covers x 500 to 600, so 520 lies where it overlaps its parent. The hidden sprite would
// cover 400 to 500 from the higher Particle layer, so 460 would read green if inactive objects
// were drawn.
TEST_F(RenderFixture, ChildrenDrawAfterTheirParentAndHiddenObjectsNotAtAll) {
  auto* parent = AddSprite("Parent", kRed);
  auto* child = AddSprite("Child", kBlue, {0.5f, 0});
  // The parent stands at the origin with no scale or turn, so the child's place is the same
  // whether its position is read as local or as world.
  child->Object().SetParent(&parent->Object());
  AddSprite("Hidden", kGreen, {-0.5f, 0}, "Particle")->Object().SetActive(false);
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 520, 300), kBluePx)) << At(frame, 520, 300);
  EXPECT_TRUE(Near(At(frame, 460, 300), kRedPx)) << At(frame, 460, 300);
}

TEST_F(RenderFixture, TintAndAlphaReachThePixels) {
  AddSprite("Back", {0, 0, 0, 1}, {0, 0}, "BG")->size = {4, 4};
  auto* front = AddSprite("Front", Color::White());
  front->color = {1, 0.5f, 0, 0.5f};  // half-transparent orange over black
  auto* gone = AddSprite("Invisible", kGreen, {1.5f, 0});
  gone->color.a = 0;
  const auto& frame = Draw();
  Rgba p = At(frame, 500, 300);
  EXPECT_NEAR(p.r, 128, 4);
  EXPECT_NEAR(p.g, 64, 4);
  EXPECT_NEAR(p.b, 0, 4);
  EXPECT_TRUE(Near(At(frame, 650, 300), {0, 0, 0, 255})) << At(frame, 650, 300);
}

// With its pivot at the bottom-left, the first sprite covers x 500 to 700 and y 200 to 300 on
// screen. The samples at 550 and 650 are the centres of its two stretched texels, where filtering
// mixes in least of the neighbour.
TEST_F(RenderFixture, PivotSizeScaleAndFlipPlaceTheImage) {
  // Left half red, right half blue; pivot at the bottom-left corner, 2 x 1 units.
  auto tex = std::make_shared<engine::Texture>(2, 1);
  tex->SetPixel(0, 0, kRed);
  tex->SetPixel(1, 0, kBlue);
  auto* s = AddSprite("Halves", Color::White());
  s->sprite = engine::Sprite::Of(tex);
  s->pivot = {0, 0};
  s->size = {2, 1};
  auto* m = AddSprite("Mirrored", Color::White(), {0, -2});
  m->sprite = engine::Sprite::Of(tex);
  m->size = {2, 1};
  // The negative x scale mirrors the image about its pivot, here the middle, so the sprite still
  // covers x 400 to 600 round y = 500 while its halves change sides.
  m->Object().SetLocalScale({-1, 1});
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 550, 250), kRedPx, 8)) << At(frame, 550, 250);   // world (0.5, 0.5)
  EXPECT_TRUE(Near(At(frame, 650, 250), kBluePx, 8)) << At(frame, 650, 250);  // world (1.5, 0.5)
  // The expected colour is the plain background, which shows where no sprite is drawn.
  EXPECT_TRUE(Near(At(frame, 450, 300), {0x8c, 0xc7, 0xed, 255}, 3)) << "nothing left of the pivot";
  EXPECT_TRUE(Near(At(frame, 450, 500), kBluePx, 8)) << "mirrored: blue on the left";
}

// SetPixel changes the texture's own pixels at once, as GetPixel confirms, while the screen keeps
// the last upload. The first Draw matters: it puts the white version on screen, so that the later
// frame has an old picture to keep.
TEST_F(RenderFixture, TextureEditsShowOnlyAfterApply) {
  auto tex = Solid(Color::White(), 4, 4);
  AddSprite("Canvas", Color::White())->sprite = engine::Sprite::Of(tex);
  EXPECT_TRUE(Near(At(Draw(), 500, 300), {255, 255, 255, 255}));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) tex->SetPixel(x, y, kBlue);
  EXPECT_EQ(tex->GetPixel(1, 1), kBlue);
  EXPECT_TRUE(Near(At(Draw(), 500, 300), {255, 255, 255, 255})) << "no upload before Apply";
  tex->Apply();
  EXPECT_TRUE(Near(At(Draw(), 500, 300), kBluePx));
}

TEST_F(RenderFixture, ARegionAppliedUploadsOnlyThoseRows) {
  // 100 x 100 pixels on one world unit: one texture pixel per screen pixel,
  // the sprite's bottom-left pixel at screen (450, 349).
  auto tex = Solid(Color::White(), 100, 100);
  auto* mask = AddSprite("Mask", Color::White());
  mask->sprite = engine::Sprite::Of(tex);
  mask->size = {1, 1};
  // Gets the all-white texture drawn before any edit, so the colours checked later can be told
  // from an earlier upload.
  Draw();
  // Fills 20 x 20 pixels, from x0 to x0 + 19 and likewise in y, which is why the matching
  // ApplyRegion calls pass x0 + 20 as the far corner.
  auto paint = [&](int x0, int y0, Color c) {
    for (int y = y0; y < y0 + 20; ++y)
      for (int x = x0; x < x0 + 20; ++x) tex->SetPixel(x, y, c);
  };
  paint(10, 10, kBlue);   // applied as a region
  paint(70, 70, kRed);    // applied as a region, joined with the first
  paint(70, 10, kGreen);  // inside the joined box: uploaded with it
  paint(10, 70, kGreen);  // likewise
  tex->ApplyRegion(10, 10, 30, 30);
  tex->ApplyRegion(70, 70, 90, 90);
  const auto& frame = Draw();
  // Texture pixel (x, y) shows at screen (450 + x, 349 - y). So (470, 329) is texture (20, 20),
  // the middle of the blue square, (530, 269) is (80, 80) in the red one, and (530, 329) is (80,
  // 20), in a green square that no region named by itself.
  EXPECT_TRUE(Near(At(frame, 470, 329), kBluePx, 8)) << At(frame, 470, 329);
  EXPECT_TRUE(Near(At(frame, 530, 269), kRedPx, 8)) << At(frame, 530, 269);
  EXPECT_TRUE(Near(At(frame, 530, 329), kGreenPx, 8)) << "the joined box goes up whole";

  // This square spans the same columns as the blue one below but rows 40 to 59 instead of 70 to
  // 89, so it must stay unseen even if whole rows are uploaded.
  paint(40, 40, kRed);   // not applied: stays white on screen
  paint(40, 70, kBlue);  // applied
  tex->ApplyRegion(40, 70, 60, 90);
  tex->ApplyRegion(-50, -50, 0, 0);  // nothing of the texture: ignored
  const auto& next = Draw();
  EXPECT_TRUE(Near(At(next, 500, 299), {255, 255, 255, 255}, 8)) << "rows outside the region keep the last upload";
  EXPECT_TRUE(Near(At(next, 500, 269), kBluePx, 8)) << At(next, 500, 269);
  tex->Apply();
  EXPECT_TRUE(Near(At(Draw(), 500, 299), kRedPx, 8)) << "Apply uploads everything";
}

// With two rows of two pixels, the bottom-left pixel is at byte (1 * 2 + 0) * 4 = 8 of the stored
// data, where its red channel is read. Reading outside the texture gives transparent black instead
// of failing.
TEST_F(RenderFixture, TexturePixelsCountFromTheBottomLeft) {
  auto tex = std::make_shared<engine::Texture>(2, 2);
  tex->SetPixel(0, 0, kRed);
  EXPECT_EQ(tex->GetPixel(0, 0), kRed);
  EXPECT_EQ(tex->Rgba()[(1 * 2 + 0) * 4], 255) << "bottom row is stored last";
  EXPECT_EQ(tex->GetPixel(5, 5), (Color{0, 0, 0, 0}));
  tex->SetPixel(-1, 0, kBlue);  // ignored, no crash
}

TEST_F(RenderFixture, CameraIntoATextureIsReadBackAndShownAsASprite) {
  AddSprite("Far", kRed, {20, 0});  // far outside the main camera
  auto target = std::make_shared<engine::RenderTexture>(100, 60);
  // The view is centred on the far sprite, so the middle pixel of the target is red, while pixel
  // 2, near the left edge, keeps the black clear colour.
  render->RenderToTexture(*target, engine::OrthoView{{20, 0}, 3, 10.f / 6.f}, {0, 0, 0, 1});
  EXPECT_EQ(target->GetPixel(50, 30), kRed);
  EXPECT_EQ(target->GetPixel(2, 30), (Color{0, 0, 0, 1}));

  auto* shown = AddSprite("Photo", Color::White(), {-3, 0});
  shown->sprite = engine::Sprite::Of(target);
  shown->size = {2, 1.2f};
  const auto& frame = Draw();
  // The photo covers x 100 to 300, so 200 is its middle. The red sprite itself is at x = 20, far
  // beyond the view's edge at 5, so red here can only come from the texture.
  EXPECT_TRUE(Near(At(frame, 200, 300), kRedPx)) << At(frame, 200, 300);
}

// Three sprites over two frames ask for the same missing image six times in all, yet one error may
// be logged. The capture is created first so that it hears errors from loading as well as from
// drawing.
TEST_F(RenderFixture, MissingImageShowsTheCheckerAndSaysSoOnce) {
  engine::LogCapture log;
  for (int i = 0; i < 3; ++i) {
    auto* s = AddSprite("Missing", Color::White(), {i * 1.f - 1, 0});
    s->sprite = engine::Sprite::Named("nowhere/no_such_image");
  }
  Draw();
  const auto& frame = Draw();  // a second frame: still one line
  // Must be an ASSERT: the next line indexes the first error and would read past an empty list.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("nowhere/no_such_image"), std::string::npos);
  // The checker has both colours in one sprite (64 px texture at 200 px a unit: 16 px squares).
  bool magenta = false, white = false;
  // The 64-pixel checker is 0.32 units wide, or 32 screen pixels, so the scan from 484 to 515
  // crosses the whole middle sprite.
  for (int x = 484; x < 516; ++x) {
    magenta |= Near(At(frame, x, 300), {255, 0, 255, 255}, 8);
    white |= Near(At(frame, x, 300), {255, 255, 255, 255}, 8);
  }
  EXPECT_TRUE(magenta && white);
}

TEST_F(RenderFixture, TheMainCameraFramesTheWorldLetterboxedOnOtherShapes) {
  auto* cam = world->CreateObject("Main Camera");
  cam->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
  cam->SetPosition({3, 0});
  AddSprite("AtCamera", kRed, {3, 0});
  EXPECT_TRUE(Near(At(Draw(), 500, 300), kRedPx)) << "the camera's place is the centre";
  EXPECT_FLOAT_EQ(render->ScreenToWorld({500, 300}).x, 3);

  // The view is 6 units high, so the top row of the screen is 3 units above the camera's centre.
  EXPECT_NEAR(render->ScreenToWorld({0, 0}).y, 3, 1e-4);
}

// A screen of another shape shows the whole 10 x 6 view, centred; the bars
// beside it carry on the background, never black.
struct Px {
  int x, y;
};
// The picture has just two pixels, stretched over the whole view, so each bar should mirror the
// half next to it and show one known colour.
struct BarCase {
  const char* what;
  int width, height;
  int pictureW, pictureH;  // two pixels: red first (left or top), blue last
  Px firstBar, lastBar;    // a point in each bar
  Px viewCorner;           // the view's top-left on screen
};

void PrintTo(const BarCase& c, std::ostream* os) { *os << c.what; }

class ScreenShapes : public RenderFixture, public ::testing::WithParamInterface<BarCase> {};

// The test builds a world of its own for each screen size, and the local render hides the
// fixture's member. Draw() would step the fixture's world, so the capture is asked for, run and
// fetched by hand, in that order.
TEST_P(ScreenShapes, ShowTheWholeViewWithBarsThatCarryOnTheBackground) {
  const BarCase& c = GetParam();
  engine::World shaped;
  auto* render = engine::InstallRender(shaped, engine::RenderBackend::Offscreen, {c.width, c.height});
  shaped.CreateObject("Main Camera")->AddComponent<engine::Camera>()->backgroundColor = {0, 0, 0, 1};
  std::vector<std::uint8_t> rgba{255, 0, 0, 255, 0, 0, 255, 255};
  auto* s = shaped.CreateObject("Backdrop")->AddComponent<engine::SpriteRenderer>();
  s->sprite = engine::Sprite::Of(engine::Texture::FromPixels(c.pictureW, c.pictureH, rgba.data()));
  s->size = {10, 6};
  render->CaptureNextFrame();
  shaped.Frame(0.01f);
  const engine::Texture* f = render->CapturedFrame();
  ASSERT_NE(f, nullptr);
  // The bars mirror the picture under a light haze (70 of 255 of white).
  EXPECT_TRUE(Near(At(*f, c.firstBar.x, c.firstBar.y), {255, 70, 70, 255}, 6)) << c.what << ": " << At(*f, c.firstBar.x, c.firstBar.y);
  EXPECT_TRUE(Near(At(*f, c.lastBar.x, c.lastBar.y), {70, 70, 255, 255}, 6)) << c.what << ": " << At(*f, c.lastBar.x, c.lastBar.y);
  // In the 1200 x 600 case the view is 1000 pixels wide with 100 on either side, so screen (100,
  // 0) is its top-left corner and must map to world (-5, 3).
  engine::Vec2 corner = render->ScreenToWorld({static_cast<float>(c.viewCorner.x), static_cast<float>(c.viewCorner.y)});
  EXPECT_NEAR(corner.x, -5, 1e-3) << c.what;
  EXPECT_NEAR(corner.y, 3, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ScreenShapes,
    ::testing::Values(BarCase{"wider: bars left and right", 1200, 600, 2, 1, {50, 300}, {1150, 300}, {100, 0}},
                      BarCase{"taller: bars above and below", 1000, 800, 1, 2, {500, 50}, {500, 750}, {0, 100}}));

// A plain TEST has no fixture constructor to register the render types, so this is done before the
// scene text, which names them, is checked.
TEST(RenderCheck, TheSceneCheckerNamesMissingImages) {
  engine::RegisterRenderTypes();
  auto faults = engine::CheckSceneText(R"({"objects": [
      {"name": "A", "components": [{"type": "SpriteRenderer", "sprite": "nowhere/ghost"}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "B", "components": [{"type": "UIImage"}]}]}]})",
                                       "scenes/test.json");
  ASSERT_EQ(faults.size(), 1u) << "an empty UI image is a plain rectangle, no fault";
  EXPECT_NE(faults[0].find("nowhere/ghost"), std::string::npos);
  EXPECT_NE(faults[0].find("A"), std::string::npos);
}

// Installing a second time gives back the system already there, even when another backend is asked
// for. Screen mapping still works with no pixels: (600, 200) is 100 right of and 100 above the
// centre, which is world (1, 1).
TEST(RenderNull, KeepsTheApiWithoutPixels) {
  engine::RegisterRenderTypes();
  engine::World world;
  auto* render = engine::InstallRender(world, engine::RenderBackend::Null);
  EXPECT_FALSE(render->HasPixels());
  EXPECT_EQ(engine::InstallRender(world, engine::RenderBackend::Offscreen), render);
  world.CreateObject("S")->AddComponent<engine::SpriteRenderer>()->sprite = engine::Sprite::Of(Solid({1, 0, 0, 1}));
  render->CaptureNextFrame();
  world.Frame(0.1f);
  EXPECT_EQ(render->CapturedFrame(), nullptr);
  engine::Vec2 w = render->ScreenToWorld({600, 200});
  EXPECT_FLOAT_EQ(w.x, 1);
  EXPECT_FLOAT_EQ(w.y, 1);
}

}  // namespace
}  // namespace rendertest
