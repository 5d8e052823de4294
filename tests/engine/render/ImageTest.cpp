// Image files from disk to screen: a loading scene's images are on the renderer
// before its first frame (at the sizes it shows) and keep no pixels of their
// own; hidden ones follow;
// code that edits an image gets a private copy; the manifest's pixels per unit
// size a sprite; a later renderer decodes an image again; a scene's images
// decode ahead of its load; an image's 1x file serves where it is big enough;
// a run faster than real time can wait for the copies asked of the
// background thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/render/DecodeWorkers.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {
namespace fs = std::filesystem;
using engine::Color;

constexpr Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

class Images : public RenderFixture {
 protected:
  Images() {
    root = fs::temp_directory_path() / ("tinyday-images-" + std::to_string(::getpid()));
    fs::create_directories(root / "images" / "t");
    fs::create_directories(root / "scenes");
    savedRoots = engine::Paths::AssetRoots();
    engine::Paths::SetAssetRoots({root});
    engine::ClearImageCache();
    engine::InstallSceneManager(*world);
    // 200 x 200 px: one unit at the usual 200 px a unit; "t/wide" is 200 x 100
    // at 100 px a unit, so two units by one.
    EXPECT_TRUE(engine::SavePng(*Solid(kRed), root / "images/t/red.png"));
    EXPECT_TRUE(engine::SavePng(*Solid(kBlue), root / "images/t/blue.png"));
    EXPECT_TRUE(engine::SavePng(*Solid(kBlue, 200, 100), root / "images/t/wide.png"));
    Write("manifest.json", R"({"images": {
      "t/red": {"file": "images/t/red.png", "width": 200, "height": 200},
      "t/blue": {"file": "images/t/blue.png", "width": 200, "height": 200},
      "t/wide": {"file": "images/t/wide.png", "width": 200, "height": 100, "pixelsPerUnit": 100}}, "audio": {}})");
    Write("scenes/Room.json", R"({"objects": [
      {"name": "Shown", "position": [-2, 0], "components": [{"type": "SpriteRenderer", "sprite": "t/red"}]},
      {"name": "Hidden", "active": false, "position": [2, 0],
       "components": [{"type": "SpriteRenderer", "sprite": "t/blue"}]}]})");
  }
  ~Images() override {
    engine::ClearImageCache();
    engine::Paths::SetAssetRoots(savedRoots);
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }

  fs::path root;
  std::vector<fs::path> savedRoots;
};

TEST_F(Images, AScenesShownImagesReachTheRendererWhileItLoadsAndHiddenOnesFollow) {
  ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Room"));
  auto red = engine::LoadImage("t/red");
  EXPECT_FALSE(red->Readable()) << "a shared image keeps no pixels for code";
  EXPECT_FALSE(red->NeedsDecode(render->Renderer())) << "decoded and uploaded before the first frame";
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 300, 300), {255, 0, 0, 255})) << At(frame, 300, 300);
  // The hidden one shows its own image when switched on.
  for (auto* root : world->Roots())
    if (root->Name() == "Hidden") root->SetActive(true);
  const auto& later = Draw();
  EXPECT_TRUE(Near(At(later, 700, 300), {0, 0, 255, 255})) << At(later, 700, 300);
}

TEST_F(Images, TheFirstFrameWaitsOnlyForTheSizesItShows) {
  // The small file is green, so a draw tells which file a copy came from.
  // Shown at 100 px, the image fits its small file; a switched-off zoom draws
  // it at 200 px, which only the full file serves. The load must not read the
  // full file for the zoom before the first frame, and the zoom's copy follows.
  ASSERT_TRUE(engine::SavePng(*Solid({0, 1, 0, 1}, 100, 100), root / "images/t/red.small.png"));
  Write("manifest.json", R"({"images": {"t/red": {"file": "images/t/red.png", "width": 200, "height": 200,
    "small": "images/t/red.small.png"}}})");
  Write("scenes/Zoom.json", R"({"objects": [
    {"name": "Room", "position": [-2, 0], "components": [{"type": "SpriteRenderer", "sprite": "t/red"}]},
    {"name": "Close", "active": false, "position": [2, 0], "scale": [2, 2],
     "components": [{"type": "SpriteRenderer", "sprite": "t/red"}]}]})");
  engine::ClearImageCache();
  ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Zoom"));
  auto image = engine::LoadImage("t/red");
  EXPECT_FALSE(image->NeedsUpload(render->Renderer())) << "the shown size, before the first frame";
  EXPECT_TRUE(Near(At(Draw(), 300, 300), {0, 255, 0, 255})) << "from the small file";
  for (auto* root : world->Roots())
    if (root->Name() == "Close") root->SetActive(true);
  SDL_Renderer* r = render->Renderer();
  for (int i = 0; i < 400 && image->GpuAt(r, 200, 200, false).width != 200; ++i) {
    engine::CollectDecodedImages();
    SDL_Delay(5);
  }
  EXPECT_EQ(image->GpuAt(r, 200, 200, false).width, 200) << "the zoom's own copy, made after the load";
  const auto& zoomed = Draw();
  EXPECT_TRUE(Near(At(zoomed, 700, 300), {255, 0, 0, 255})) << "from the full file: " << At(zoomed, 700, 300);
  EXPECT_TRUE(Near(At(zoomed, 300, 300), {0, 255, 0, 255})) << "the room still from the small one";
}

TEST_F(Images, AScenesUiImagesAreReadyAtTheSizeTheyAreDrawn) {
  // 150 px on screen; with no size asked the copy would be the density's 100.
  Write("scenes/Menu.json", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Panel", "components": [{"type": "RectTransform", "size": [150, 150]},
                                     {"type": "UIImage", "sprite": "t/blue"}]}]}]})");
  ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Menu"));
  auto blue = engine::LoadImage("t/blue");
  EXPECT_EQ(blue->GpuAt(render->Renderer(), 150, 150, false).width, 150) << "made by the load, before any frame";
  EXPECT_TRUE(Near(At(Draw(), 500, 300), {0, 0, 255, 255}));
}

TEST_F(Images, AScenePrefetchedIsDecodedBeforeItLoads) {
  SDL_Renderer* r = render->Renderer();
  engine::PrefetchImagesOf("NoSuchScene");  // nothing to do: its load will say what is wrong
  engine::PrefetchImagesOf("Room");
  auto decoded = [&] {
    // Looked up afresh: the prefetch, not this test, keeps them.
    return !engine::LoadImage("t/red")->NeedsDecode(r) && !engine::LoadImage("t/blue")->NeedsDecode(r);
  };
  for (int i = 0; i < 400 && !decoded(); ++i) {
    engine::CollectDecodedImages();
    SDL_Delay(5);
  }
  ASSERT_TRUE(decoded()) << "the shown and the hidden image, decoded in the background";
  EXPECT_TRUE(engine::LoadImage("t/red")->NeedsUpload(r)) << "only decoded: the load hands them to the renderer";
  ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Room"));
  EXPECT_FALSE(engine::LoadImage("t/red")->NeedsUpload(r));
  EXPECT_TRUE(Near(At(Draw(), 300, 300), {255, 0, 0, 255}));
}

TEST_F(Images, AnImageCutShortSaysSoOnceWhenItsSceneLoadsAndShowsTheChecker) {
  // Decoded ahead of the first frame, where no line may be written: the draw says it.
  std::string bytes;
  {
    std::ifstream in(root / "images/t/red.png", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(root / "images/t/red.png", std::ios::binary | std::ios::trunc) << bytes.substr(0, 40);
  engine::LogCapture log;
  ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Room"));
  Draw();
  const auto& frame = Draw();
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("t/red"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[0].find("could not be read"), std::string::npos) << log.Errors()[0];
  bool magenta = false;
  for (int x = 260; x < 340; ++x) magenta |= Near(At(frame, x, 300), {255, 0, 255, 255}, 8);
  EXPECT_TRUE(magenta) << "the checker where the picture was";
}

TEST_F(Images, CodeThatEditsAnImageGetsAPrivateCopy) {
  auto* a = AddSprite("A", Color::White(), {-2, 0});
  auto* b = AddSprite("B", Color::White(), {2, 0});
  a->sprite = engine::Sprite::Named("t/red");
  b->sprite = engine::Sprite::Named("t/red");
  engine::Texture* copy = a->sprite.Readable();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->Readable());
  EXPECT_EQ(copy->GetPixel(10, 10), kRed);
  EXPECT_EQ(a->sprite.Readable(), copy) << "one copy per sprite";
  EXPECT_NE(b->sprite.Get(), copy);
  copy->Fill(kBlue);
  copy->Apply();
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 300, 300), {0, 0, 255, 255})) << "the edited copy shows";
  EXPECT_TRUE(Near(At(frame, 700, 300), {255, 0, 0, 255})) << "the other sprite keeps the file's image";
}

TEST_F(Images, ReadableCopiesMadeSideBySideAreAtMostTheSizeAskedAndSayWhatFailed) {
  std::string bytes;
  {
    std::ifstream in(root / "images/t/red.png", std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::ofstream(root / "images/t/cut.png", std::ios::binary) << bytes.substr(0, 60);
  engine::LogCapture log;
  auto copies = engine::LoadReadableImages({{"t/red", 100, 100}, {"t/cut"}, {"t/none"}, {"t/wide", 150, 150}, {"t/blue"}});
  ASSERT_EQ(copies.size(), 5u);
  for (auto& c : copies) EXPECT_TRUE(c && c->Readable());
  EXPECT_EQ(copies[0]->Width(), 100) << "shrunk to the size asked";
  EXPECT_EQ(copies[0]->GetPixel(50, 50), kRed);
  EXPECT_FLOAT_EQ(copies[0]->Width() / copies[0]->PixelsPerUnit(), 1.f) << "still one unit across";
  EXPECT_EQ(copies[3]->Width(), 150) << "the wide one keeps its shape";
  EXPECT_EQ(copies[3]->Height(), 75);
  EXPECT_EQ(copies[4]->Width(), 200) << "no size asked: the file's";
  EXPECT_EQ(copies[4]->GetPixel(10, 10), kBlue);
  ASSERT_EQ(log.Errors().size(), 2u) << "the cut file and the missing one";
  EXPECT_NE(log.Errors()[0].find("t/cut"), std::string::npos) << log.Errors()[0];
  EXPECT_NE(log.Errors()[1].find("t/none"), std::string::npos) << log.Errors()[1];
  EXPECT_EQ(copies[1]->GetPixel(0, 0), (Color{1, 0, 1, 1})) << "the checker stands in";
}

// The same scene loaded with its images decoded in turn on this thread and
// side by side on workers: the same pixels.
TEST_F(Images, DecodingOnWorkersShowsTheSamePixelsAsInTurn) {
  Write("scenes/Many.json", R"({"objects": [
    {"name": "A", "position": [-3, 0], "components": [{"type": "SpriteRenderer", "sprite": "t/red"}]},
    {"name": "B", "position": [0, 1], "scale": [0.7, 0.7], "components": [{"type": "SpriteRenderer", "sprite": "t/blue"}]},
    {"name": "C", "position": [2, -1], "components": [{"type": "SpriteRenderer", "sprite": "t/wide"}]}]})");
  std::vector<std::uint8_t> frames[2];
  for (unsigned at : {1u, 8u}) {
    engine::SetDecodesAtOnce(at);
    engine::ClearImageCache();
    ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Many"));
    frames[at > 1] = Draw().Rgba();
  }
  engine::SetDecodesAtOnce(0);
  EXPECT_TRUE(frames[0] == frames[1]);
  EXPECT_TRUE(Near(At(Draw(), 200, 300), {255, 0, 0, 255}));
}

TEST_F(Images, TheManifestsPixelsPerUnitSizeTheSprite) {
  auto* s = AddSprite("Wide", Color::White());
  s->sprite = engine::Sprite::Named("t/wide");
  EXPECT_FLOAT_EQ(s->DrawSize().x, 2);
  EXPECT_FLOAT_EQ(s->DrawSize().y, 1);
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 410, 300), {0, 0, 255, 255})) << "two units wide at 100 px a unit";
  EXPECT_TRUE(Near(At(frame, 500, 360), {0x8c, 0xc7, 0xed, 255}, 3)) << "one unit high";
}

TEST_F(Images, ARendererMadeLaterDecodesTheImageAgain) {
  AddSprite("Red", Color::White())->sprite = engine::Sprite::Named("t/red");
  EXPECT_TRUE(Near(At(Draw(), 500, 300), {255, 0, 0, 255}));
  auto image = engine::LoadImage("t/red");  // held across the change of renderer
  world.reset();                              // its renderer goes, and the upload with it
  world = std::make_unique<engine::World>();
  render = engine::InstallRender(*world, engine::RenderBackend::Offscreen);
  AddSprite("Again", Color::White())->sprite = engine::Sprite::Named("t/red");
  EXPECT_TRUE(Near(At(Draw(), 500, 300), {255, 0, 0, 255}));
}

// A picture with edges in every direction: a scaled draw and its copy at the
// drawn size differ wherever the two resample differently.
std::shared_ptr<engine::Texture> Rings(int size) {
  auto t = std::make_shared<engine::Texture>(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float dx = x - size / 2.f, dy = y - size / 2.f;
      bool ring = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 7) % 2 == 0;
      t->SetPixel(x, y, ring ? Color{0.9f, 0.2f, 0.1f, 1} : Color{0.1f, 0.3f, 0.9f, x % 3 ? 1.f : 0.5f});
    }
  return t;
}

TEST_F(Images, ASteadySpriteIsDrawnFromACopyAtItsSizeWithTheScaledDrawsPixels) {
  ASSERT_TRUE(engine::SavePng(*Rings(200), root / "images/t/rings.png"));
  Write("manifest.json", R"({"images": {"t/rings": {"file": "images/t/rings.png", "width": 200, "height": 200}}})");
  engine::ClearImageCache();
  // The same picture drawn twice at 0.7: scaled at every draw (a readable
  // texture is never resized), and from the image file's copy.
  for (float x : {-2.f, 2.f}) {
    auto* s = AddSprite(x < 0 ? "Scaled" : "File", Color::White(), {x, 0.3f});
    s->Object().SetLocalScale({0.7f, 0.7f});
    s->sprite = x < 0 ? engine::Sprite::Of(Rings(200)) : engine::Sprite::Named("t/rings");
  }
  for (int i = 0; i < 5; ++i) Draw();
  auto rings = engine::LoadImage("t/rings");
  EXPECT_EQ(rings->GpuAt(render->Renderer(), 70, 70, false).width, 70) << "a copy of the size drawn";
  const auto& frame = Draw();
  int differ = 0;
  // Both 70 px across, centred 400 px apart at y 270; a margin around them.
  for (int y = 230; y < 310; ++y)
    for (int x = 260; x < 340; ++x) differ += !Near(At(frame, x, y), At(frame, x + 400, y), 1);
  EXPECT_EQ(differ, 0) << "pixels that differ between the scaled draw and the copy";
}

TEST_F(Images, ASizeInMotionDrawsTheNearestCopyAndASettledOneGetsItsOwn) {
  auto red = engine::LoadImage("t/red");  // 200 x 200 at 200 px a unit
  SDL_Renderer* r = render->Renderer();
  auto first = red->GpuAt(r, 37, 37, false);
  EXPECT_EQ(first.width, 100) << "no copy yet: one at the output's 100 px a unit, not the passing size";
  EXPECT_EQ(red->GpuAt(r, 120, 120, false).width, 100) << "in motion: the nearest";
  auto settled = red->GpuAt(r, 60, 60, true);
  EXPECT_EQ(settled.width, 100) << "settled: the nearest stands in while its own is made";
  for (int i = 0; i < 200 && red->GpuAt(r, 60, 60, false).width != 60; ++i) {
    engine::CollectDecodedImages();
    SDL_Delay(5);
  }
  EXPECT_EQ(red->GpuAt(r, 60, 60, false).width, 60) << "then its own";
  EXPECT_EQ(red->GpuAt(r, 90, 90, false).width, 100) << "shrinking from the smallest copy that covers";
}

TEST_F(Images, FinishingTheBackgroundDecodesHandsOverASettledSizesCopyAtOnce) {
  auto red = engine::LoadImage("t/red");
  SDL_Renderer* r = render->Renderer();
  ASSERT_EQ(red->GpuAt(r, 37, 37, false).width, 100);
  ASSERT_EQ(red->GpuAt(r, 60, 60, true).width, 100) << "settled: the nearest stands in, its own is asked for";
  engine::FinishBackgroundDecodes();
  EXPECT_EQ(red->GpuAt(r, 60, 60, false).width, 60) << "the next draw has its own, as a headless screenshot needs";
  engine::FinishBackgroundDecodes();  // nothing asked: returns
}

TEST_F(Images, ACopyNotDrawnForAWhileGoesButAnImagesLastOneStays) {
  auto red = engine::LoadImage("t/red"), blue = engine::LoadImage("t/blue");
  SDL_Renderer* r = render->Renderer();
  for (auto& image : {red, blue}) {
    image->WantSize(60, 60);
    image->WantSize(100, 100);
    image->Decode();
  }
  ASSERT_EQ(red->GpuAt(r, 100, 100, false).width, 100);
  // Red is drawn at 60 only (a zoom that ended); blue is not drawn at all (a closed popup).
  for (int frame = 0; frame < 300; ++frame) {
    EXPECT_EQ(red->GpuAt(r, 60, 60, false).width, 60);
    engine::Texture::EndFrame();
    // Replaced on screen by its 60 px copy, the 100 px one goes within a
    // second: two framings are not held whole at once.
    if (frame == 60) {
      EXPECT_EQ(red->GpuAt(r, 100, 100, false).width, 60) << "the 100 px copy went: the nearest stands in";
    }
  }
  EXPECT_EQ(blue->GpuAt(r, 60, 60, false).width, 100) << "an image not drawn keeps one copy, its biggest";
}


// Which file an image is decoded from. "t/pick" is 200 x 200 (200 px a unit)
// with a 1x file of 100 x 100 drawn in another colour, so the frame tells
// which of the two a sprite was made from: the 1x file only while every size
// asked fits it, else the full one (a 1x file blown up would be blurred).
constexpr Color kGreen{0, 1, 0, 1};
const Rgba kFull{255, 0, 0, 255}, kSmall{0, 255, 0, 255};

class ImageDensity : public Images {
 protected:
  ImageDensity() {
    EXPECT_TRUE(engine::SavePng(*Solid(kRed), root / "images/t/pick.png"));
    EXPECT_TRUE(engine::SavePng(*Solid(kGreen, 100, 100), root / "images/t/pick.small.png"));
    Write("manifest.json", R"({"images": {"t/pick": {"file": "images/t/pick.png", "width": 200, "height": 200,
      "small": "images/t/pick.small.png", "smallWidth": 100, "smallHeight": 100}}})");
    engine::ClearImageCache();
  }
  // A world drawing to an output of w x h; the old one (and its images) go first.
  void Output(int w, int h, engine::RenderBackend backend = engine::RenderBackend::Offscreen) {
    world.reset();
    engine::ClearImageCache();
    world = std::make_unique<engine::World>();
    render = engine::InstallRender(*world, backend, {.width = w, .height = h});
    engine::InstallSceneManager(*world);
  }
  // The centre of the frame once the sprite has settled at its size (its own
  // copy made in the background), or the last frame's after `frames`.
  Rgba Settled(int frames = 60) {
    Rgba p{};
    for (int i = 0; i < frames; ++i) {
      engine::CollectDecodedImages();
      const auto& frame = Draw();
      p = At(frame, frame.Width() / 2, frame.Height() / 2);
      if (i > 10 && Near(p, kFull)) break;
      SDL_Delay(2);
    }
    return p;
  }
};

TEST_F(ImageDensity, TheSmallFileIsDecodedOnlyWhereEverySizeAskedFitsIt) {
  struct Case {
    const char* what;
    int width, height;
    float scale;
    Rgba expected;
  } cases[] = {
      {"1000 x 600 (100 px a unit), scale 1", 1000, 600, 1.f, kSmall},
      {"800 x 480 (80 px a unit), scale 1", 800, 480, 1.f, kSmall},
      {"1000 x 600, scale 1.5: 150 px a unit", 1000, 600, 1.5f, kFull},
      {"1000 x 600, scale 1.05: a few pixels past the 1x file", 1000, 600, 1.05f, kFull},
      {"1280 x 768 (128 px a unit), scale 1", 1280, 768, 1.f, kFull},
      {"2000 x 1200 (200 px a unit), scale 1", 2000, 1200, 1.f, kFull},
      {"2000 x 1200, scale 0.5: 100 px a unit again", 2000, 1200, 0.5f, kSmall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Output(c.width, c.height);
    engine::LogCapture log;
    Write("scenes/Pick.json", R"({"objects": [{"name": "Pick", "scale": [)" + std::to_string(c.scale) + ", " +
                                  std::to_string(c.scale) +
                                  R"(], "components": [{"type": "SpriteRenderer", "sprite": "t/pick"}]}]})");
    ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow("Pick"));
    EXPECT_TRUE(Near(Settled(), c.expected)) << Settled(1);
    EXPECT_TRUE(log.Errors().empty());
  }
}

TEST_F(ImageDensity, APrefetchedSceneDecodesTheFileItsSpritesSizesNeed) {
  // Prefetched at the Loading screen's density, before any sprite of the scene
  // says its size: the load asks again for what the scene draws.
  Write("scenes/Big.json", R"({"objects": [{"name": "Big", "scale": [1.5, 1.5],
    "components": [{"type": "SpriteRenderer", "sprite": "t/pick"}]}]})");
  Write("scenes/Plain.json", R"({"objects": [{"name": "Plain",
    "components": [{"type": "SpriteRenderer", "sprite": "t/pick"}]}]})");
  for (auto [scene, expected] : {std::pair{"Big", kFull}, std::pair{"Plain", kSmall}}) {
    SCOPED_TRACE(scene);
    Output(1000, 600);
    engine::PrefetchImagesOf(scene);
    SDL_Renderer* r = render->Renderer();
    for (int i = 0; i < 400 && engine::LoadImage("t/pick")->NeedsDecode(r); ++i) {
      engine::CollectDecodedImages();
      SDL_Delay(5);
    }
    ASSERT_TRUE(engine::SceneManager::Get()->LoadSceneNow(scene));
    const auto& first = Draw();
    EXPECT_TRUE(Near(At(first, 500, 300), expected)) << "the first frame: " << At(first, 500, 300);
  }
}

TEST_F(ImageDensity, AWindowMadeDenserGetsTheFullFileWithoutWaitingForIt) {
  Output(1000, 600, engine::RenderBackend::Window);
  if (!render->Window()) GTEST_SKIP() << "no window on this machine";
  engine::LogCapture log;
  AddSprite("Pick", Color::White())->sprite = engine::Sprite::Named("t/pick");
  ASSERT_TRUE(Near(Settled(30), kSmall));
  SDL_SetWindowSize(render->Window(), 2000, 1200);
  SDL_PumpEvents();
  const auto& resized = Draw();
  ASSERT_EQ(resized.Width(), 2000) << "the output follows the window";
  EXPECT_TRUE(Near(At(resized, 1000, 600), kSmall)) << "the copy at hand, scaled, while the full one decodes";
  EXPECT_TRUE(Near(Settled(), kFull)) << "then the full file: " << Settled(1);
  EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace rendertest
