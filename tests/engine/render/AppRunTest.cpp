// The built executable, run headless on a small scene: it must draw the scene
// into its screenshot (colours, not exact pixels) and survive a missing scene.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace {
namespace fs = std::filesystem;

// Runs the executable as a separate process, so a test sees only its exit status, its stderr and
// the files it leaves in dir.
class AppRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folders.
    dir = fs::temp_directory_path() / ("tinyday-render-app-" + std::to_string(::getpid()));
    // A run that ended before TearDown may have left a folder of the same name, and its files
    // would count as assets.
    fs::remove_all(dir);
    fs::create_directories(dir / "images/render_test");
    // The scene's images, made here: one flat colour each.
    for (auto [name, c] : {std::pair{"blue", engine::Color{0, 0, 1, 1}}, std::pair{"red", engine::Color{1, 0, 0, 1}}}) {
      engine::Texture t(8, 8);
      t.Fill(c);
      // A fatal failure in SetUp makes googletest skip the test body, so no test runs against a
      // half-made asset folder.
      ASSERT_TRUE(engine::SavePng(t, dir / "images/render_test" / (std::string(name) + ".png")));
    }
  }
  void TearDown() override { fs::remove_all(dir); }

  // Passes two asset roots, the checked-in test data and dir, so a test adds or breaks an asset by
  // writing it into dir. The data folder lies in dir too and goes with it. The shell splits args,
  // so one string can hold several flags.
  int RunApp(const std::string& args) {
    std::string cmd = std::string(TINYDAY_EXE) + " --headless --asset-root " + TINYDAY_RENDER_TEST_DATA +
                      " --asset-root " + dir.string() + " --data-dir " + (dir / "data").string() + " " + args + " 2>" +
                      (dir / "stderr.txt").string();
    // The result is a wait status, not the exit code, and has to be unpacked. A command that did
    // not exit normally gives -1, which matches none of the codes 0, 1 and 2 used below.
    int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Holds the output of the latest RunApp only, since the shell's "2>" empties the file at each
  // start. A missing file reads as an empty string.
  std::string Stderr() {
    std::ifstream in(dir / "stderr.txt");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir;
};

TEST_F(AppRun, HeadlessScreenshotShowsTheSceneSpritesAndUi) {
  fs::path shot = dir / "out.png";
  ASSERT_EQ(RunApp("--scene render_test/Sprites --frames 5 --screenshot " + shot.string()), 0) << Stderr();
  SDL_Surface* raw = IMG_Load(shot.string().c_str());
  ASSERT_NE(raw, nullptr) << IMG_GetError();
  // RGBA32 fixes the byte order as red, green, blue, alpha on every platform, whatever the PNG
  // decoder chose; the indexes p[0] to p[2] below rely on it.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 1000);
  EXPECT_EQ(s->h, 600);
  // At 1000 x 600 the total is 600000, so the limits below are: blue above 300000, red above
  // 30000, green between 30000 and 120000.
  long blue = 0, red = 0, green = 0, total = static_cast<long>(s->w) * s->h;
  for (int y = 0; y < s->h; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Rows are pitch bytes apart, which may be more than w * 4 because of padding.
      auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
      // The thresholds leave out blended edge pixels, and the else-if chain counts a pixel for one
      // colour at most.
      if (p[2] > 200 && p[0] < 40 && p[1] < 40) ++blue;
      else if (p[0] > 200 && p[1] < 40 && p[2] < 40) ++red;
      else if (p[1] > 150 && p[0] < 80 && p[2] < 100) ++green;
    }
  SDL_FreeSurface(s);
  EXPECT_GT(blue, total / 2) << "the backdrop fills most of the frame";
  EXPECT_GT(red, total / 20) << "the ball shows in front of the backdrop";
  EXPECT_GT(green, total / 20) << "the panel shows above the world";
  EXPECT_LT(green, total / 5);
  EXPECT_EQ(Stderr().find("error"), std::string::npos) << Stderr();
}

// A start scene that does not exist (or does not load) is a developer's typo:
// the run names it and fails, rather than showing an empty window.
TEST_F(AppRun, UnknownStartSceneIsNamedAndTheRunFails) {
  fs::path shot = dir / "empty.png";
  EXPECT_EQ(RunApp("--scene NoSuchScene --frames 2 --screenshot " + shot.string()), 1);
  EXPECT_NE(Stderr().find("scene \"NoSuchScene\" not found"), std::string::npos) << Stderr();
  EXPECT_FALSE(fs::exists(shot));
}

// Exit code 2 sets a refused command line apart from the 1 of a scene that fails to load. The
// first case is a known flag with a bad value, the second an unknown flag.
TEST_F(AppRun, BadFlagsAreRefused) {
  EXPECT_EQ(RunApp("--frames many"), 2);
  EXPECT_EQ(RunApp("--no-such-flag"), 2);
}

}  // namespace

TEST_F(AppRun, CheckNamesFileObjectPathAndFaultOfABrokenSceneAndFails) {
  fs::create_directories(dir / "scenes/check_test");
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the program reads it.
  std::ofstream(dir / "scenes/check_test/Broken.json") << R"({"objects": [{"name": "Room", "children": [
      {"name": "Lamp", "components": [{"type": "SpriteRenderer", "colr": [1, 1, 1, 1]}]}]}]})";
  EXPECT_NE(RunApp("--check"), 0);
  EXPECT_NE(Stderr().find("scenes/check_test/Broken.json: Room/Lamp: SpriteRenderer.colr: unknown field \"colr\""),
            std::string::npos)
      << Stderr();
}

// Everything a scene can reach is checked: the manifest, every configuration
// profile, image and sound names in any field and animation track, and names
// that would leave the asset roots.
TEST_F(AppRun, CheckCoversTheManifestConfigurationAnimationsAndEveryAssetName) {
  struct Case {
    const char* file;
    std::string text;
    const char* fault;
  };
  // Left open inside the components list: each case adds one component and closes the rest with
  // "]}]}".
  const std::string scene = R"({"objects": [{"name": "Room", "components": [)";
  const Case cases[] = {
      {"manifest.json", "{\"images\": {", "manifest.json: not valid JSON"},
      {"manifest.json", R"({"images": {"a": {"file": "../../../etc/passwd"}}})", "leaves the asset roots"},
      {"manifest.json", R"({"images": {"a": {"file": "images/none.png", "width": -4}}})", "\"images/none.png\" not found"},
      {"manifest.json", R"({"audio": {"b": {"file": "audio/x.ogg", "length": "long"}}})", "\"length\" must be a number"},
      {"config/app.json", "[]", "is not a JSON object"},
      {"config/app.json", "{}", "has no \"bannerAdUnitId\""},
      {"config/release.json", R"({"remoteConfigUrl": 5})", "\"remoteConfigUrl\" in"},
      {"config/beta.json", R"({"homePage": "x"})", "unknown key \"homePage\""},
      {"scenes/check_test/A.json", scene + R"({"type": "DrapItem", "Sprite_Down": "props/none"}]}]})",
       "Room: DrapItem.Sprite_Down: no image \"props/none\""},
      {"scenes/check_test/B.json", scene + R"({"type": "SpriteRenderer", "sprite": "../../../etc/passwd"}]}]})",
       "SpriteRenderer.sprite: image name \"../../../etc/passwd\" leaves the asset roots"},
      {"scenes/check_test/C.json", scene + R"({"type": "DrapItem", "audio_drap": "../sfx/pop"}]}]})",
       "sound name \"../sfx/pop\" leaves the asset roots"},
      {"scenes/check_test/D.json", R"({"objects": [{"template": "shell/SoundPlayer", "name": ["x"]}]})",
       "\"name\" must be a text"},
      {"anims/check_test/bad.json",
       R"({"length": 1, "tracks": [{"path": "Body", "property": "sprite", "keys": [{"time": 0, "value": "props/none"}]}]})",
       "anims/check_test/bad.json: track \"Body\": sprite \"props/none\": no such image"},
  };
  // Each broken file is alone in dir and removed after its run, so the fault found belongs to its
  // own case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fs::path file = dir / c.file;
    fs::create_directories(file.parent_path());
    std::ofstream(file) << c.text;
    EXPECT_NE(RunApp("--check"), 0);
    EXPECT_NE(Stderr().find(c.fault), std::string::npos) << Stderr();
    fs::remove(file);
  }
  // With the broken files gone the same command passes, which also shows that the failures above
  // came from those files and not from the fixture's images.
  EXPECT_EQ(RunApp("--check"), 0) << "the shipped assets are clean: " << Stderr();
}
