#pragma once
// A headless game whose assets are the shell's own scenes, templates and
// animations (copied from the source tree) plus the generated images and
// sounds, and a scene "Play3" written here. No other level scene exists, so a
// level without a scene can be tried whatever the levels folder holds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/input/Input.h"
#include "engine/render/RectTransform.h"
#include "engine/platform/Device.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/TestGame.h"

namespace shelltest {
namespace fs = std::filesystem;

// A silent mono 8 kHz WAV of `seconds`.
inline void WriteSilentWav(const fs::path& file, float seconds) {
  fs::create_directories(file.parent_path());
  std::uint32_t samples = static_cast<std::uint32_t>(8000 * seconds);
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4), u32(36 + samples * 2), out.write("WAVEfmt ", 8);
  u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
  out.write("data", 4), u32(samples * 2);
  std::vector<char> zeros(samples * 2, 0);
  out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Whether two world or canvas rectangles share more than an edge.
inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class ShellGame {
 public:
  // A first start shows the terms screen; most tests begin past it, as on any
  // later start, unless they ask for a fresh install.
  explicit ShellGame(testsupport::TestGameOptions options = {}, bool termsAccepted = true) : game(options) {
    const auto roots = engine::Paths::AssetRoots();  // {generated, source}
    root = game.DataDir() / "assets";
    const fs::path source = roots.back();
    for (const char* scene : {"Boot", "TermOfUse", "HomeLoading", "Home", "Loading", "SelectLevel", "Credits", "MoreGames", "TownMap"})
      Copy(source / "scenes" / (std::string(scene) + ".json"), root / "scenes" / (std::string(scene) + ".json"));
    for (const char* folder : {"templates/shell", "templates/characters", "anims/shell", "config"}) {
      fs::create_directories(root / folder);
      fs::copy(source / folder, root / folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    std::ofstream(root / "scenes" / "Play3.json") << R"({"objects": [{"name": "Level3"}]})";
    WriteSilentWav(root / "audio" / "test" / "praise_a.wav", 2.f);
    WriteSilentWav(root / "audio" / "test" / "praise_b.wav", 2.f);
    std::vector<fs::path> mine{root};
    if (roots.size() > 1) mine.push_back(roots.front());
    engine::Paths::SetAssetRoots(mine);
    engine::ClearTemplateCache();
    if (termsAccepted) Store().SetInt("TermOfUseAccepted", 1);
  }

  testsupport::TestGame game;
  fs::path root;

  engine::SettingsStore& Store() { return *engine::Platform().settings; }
  engine::SimulatedAdsProvider& Ads() { return *engine::Platform().simulatedAds; }
  engine::FakeDevice& Device() { return static_cast<engine::FakeDevice&>(*engine::Platform().device); }
  std::string Scene() { return engine::SceneManager::Get()->ActiveSceneName(); }
  bool BannerVisible() { return Ads().Overlay().bannerVisible; }
  int Count(const std::string& line) {
    int n = 0;
    for (const auto& l : game.Log().Lines()) n += l.text == line;
    return n;
  }
  // A message by name, as a press effect or an event list sends it.
  void Send(const std::string& path, const std::string& method) {
    engine::GameObject* target = game.Find(path);
    ASSERT_NE(target, nullptr) << path;
    EXPECT_GT(target->SendMessage(method), 0) << path << "." << method;
  }
  // Frames until `condition` holds, waiting on the wall clock between them:
  // a loopback answer takes real time however fast the frames run.
  bool RunUntilAnswered(const std::function<bool()>& condition) {
    for (int i = 0; i < 2000 && !condition(); ++i) {
      game.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition();
  }
  // A tap on a UI element, at the centre of where the last layout put it (the
  // canvas is the reference 1000 x 600 and the camera shows 10 x 6 units).
  void TapUi(const std::string& path) {
    engine::GameObject* o = game.Find(path);
    ASSERT_NE(o, nullptr) << path;
    auto* rt = o->GetComponent<engine::RectTransform>();
    ASSERT_NE(rt, nullptr) << path;
    engine::Rect r = rt->CanvasRect();
    game.Pointer().Tap(engine::Vec2{(r.x + r.w / 2 - 500) / 100, (r.y + r.h / 2 - 300) / 100});
  }
  void PressBack() {
    game.World().GetSystem<engine::Input>()->PushBack();
    game.RunFrames(1);
  }
  // Runs until the named scene is the active one.
  // A full-screen advert on the way is closed as soon as it can be, as a child
  // would: the game stands still behind it.
  bool ReachScene(const std::string& name, float maxSeconds) {
    return game.RunUntil(
        [&] {
          if (Ads().Overlay().closeButtonVisible) Ads().TapClose();
          return Scene() == name;
        },
        maxSeconds);
  }

 private:
  static void Copy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
  }
};

}  // namespace shelltest
