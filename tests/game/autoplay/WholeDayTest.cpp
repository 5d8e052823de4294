// A child's whole day in one run, on a fresh data folder, in simulated time:
// "Boot", the terms, home (where the parent turns the sound off), the level
// select screen and level 1 by scripted touches; each level then played by the
// autoplayer, which follows only its hints; each finish popup's next button
// to the following level, and home after the last. Every full-screen advert on
// the way is closed by a tap on its close button, as a child would; the
// times they showed are kept, on a clock that runs on behind an advert too.
// From the moment the sound is off, not one clip starts: music, voices,
// effects, the levels' and the mini-games' own players alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/System.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/scene/SceneManager.h"
#include "game/autoplay/Autoplayer.h"
#include "game/base/Settings.h"
#include "game/characters/ItemManager.h"
#include "game/interaction/VisibleHints.h"
#include "tests/game/autoplay/LevelTable.h"
#include "tests/support/TestGame.h"

namespace {

// When each full-screen advert came up, in seconds of the frames' own steps
// (which go on while an advert holds the game still).
class AdvertTimes : public engine::System {
 public:
  void Input(float unscaledDt) override {
    clock += unscaledDt;
    bool full = engine::Platform().simulatedAds->Overlay().fullScreen != engine::FullScreenAd::None;
    if (full && !wasFull) shown.push_back(clock);
    wasFull = full;
  }
  std::vector<double> shown;

 private:
  double clock = 0;
  bool wasFull = false;
};

// Once listening, every frame: each sound started is named (scene, object,
// clip) in `heard`, once per object and clip.
class SoundsHeard : public engine::System {
 public:
  explicit SoundsHeard(engine::World& world) : world(world) {}
  void Listen() { seen = Started(); listening = true; }
  std::uint64_t Started() const { return world.GetSystem<engine::AudioSystem>()->SoundsStarted(); }
  void Input(float) override {
    if (!listening || Started() == seen) return;
    seen = Started();
    for (auto* source : world.FindComponentsOfType<engine::AudioSource>()) {
      if (!source->IsPlaying()) continue;
      std::string line = engine::SceneManager::Get()->ActiveSceneName() + ": " + source->Object().Name() + " plays \"" +
                         source->clip.name + "\"";
      if (std::find(heard.begin(), heard.end(), line) == heard.end()) heard.push_back(line);
    }
  }
  std::vector<std::string> heard;

 private:
  engine::World& world;
  bool listening = false;
  std::uint64_t seen = 0;
};

class WholeDay : public ::testing::Test {
 protected:
  testsupport::TestGame game;

  std::string Scene() { return engine::SceneManager::Get()->ActiveSceneName(); }
  engine::SettingsStore& Store() { return *engine::Platform().settings; }
  engine::GameObject& Get(const std::string& path) {
    engine::GameObject* o = game.Find(path);
    if (!o) throw std::runtime_error("no object \"" + path + "\" in " + Scene());
    return *o;
  }
  // A tap where the child sees the thing: a sprite's touch area, a button's
  // place on the canvas.
  void Tap(const std::string& path) { game.Pointer().Tap(game::TouchPoint(Get(path))); }
  // Runs until `scene` is the active one; a full-screen advert on the way is
  // closed by a tap on its close button once it shows.
  bool Reach(const std::string& scene, float maxSeconds) {
    return game.RunUntil(
        [&] {
          if (engine::Platform().simulatedAds->Overlay().closeButtonVisible) {
            ++advertsClosed;
            Tap("PlatformOverlay/FullScreen/Close");
          }
          return Scene() == scene;
        },
        maxSeconds);
  }
  int advertsClosed = 0;
};

TEST_F(WholeDay, FromBootThroughEveryLevelAndHomeAgain) {
  const std::vector<int> built = autoplaytest::BuiltLevels();
  ASSERT_FALSE(built.empty());
  game::AutoplayOptions options;
  options.shell = false;  // the shell by this test's own touches
  options.report = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  game::Autoplayer* player = game::InstallAutoplayer(game.World(), options);
  player->SetEnabled(false);
  AdvertTimes* adverts = game.World().AddSystem<AdvertTimes>();
  SoundsHeard* sounds = game.World().AddSystem<SoundsHeard>(game.World());
  const double dayStart = game.World().Time().unscaledTime;

  // A first start: the terms, then home.
  ASSERT_TRUE(game.LoadScene("Boot"));
  ASSERT_TRUE(Reach("TermOfUse", 2));
  game.RunFrames(2);
  Tap("Canvas/Panel/OK");
  ASSERT_TRUE(Reach("Home", 5)) << Scene();
  EXPECT_EQ(Store().GetInt(game::keys::TermOfUseAccepted, 0), 1);

  // The parent turns the sound off before handing the tablet over.
  game.RunSeconds(0.5f);
  Tap("SoundFrame/Sound");
  game.RunSeconds(0.3f);
  ASSERT_EQ(Store().GetInt(game::keys::IsSound, 0), 1);
  // What played before the toggle may play on; from here on nothing starts.
  sounds->Listen();
  const std::uint64_t startedBeforeSilence = sounds->Started();

  Tap("Play");
  ASSERT_TRUE(Reach("SelectLevel", 8)) << Scene();
  game.RunSeconds(0.5f);
  Tap("Levels/Level" + std::to_string(built.front()));

  std::vector<int> played;
  int wornTop = -1;
  for (std::size_t i = 0; i < built.size(); ++i) {
    const int level = built[i];
    const std::string scene = "Play" + std::to_string(level);
    ASSERT_TRUE(Reach(scene, 10)) << "on the way to " << scene << ", in " << Scene();
    played.push_back(level);
    EXPECT_EQ(Store().GetInt(game::keys::UnlockLevel(level), 0), 1) << scene << " is open once it is played";

    player->SetEnabled(true);
    engine::GameObject& popup = Get("Level/Canvas/PopupFinish");
    game.RunUntil([&] { return popup.ActiveInHierarchy() || player->Stuck(); }, 600);
    player->SetEnabled(false);
    ASSERT_TRUE(popup.ActiveInHierarchy()) << scene << " did not reach its finish popup: "
                                           << (game.Log().Errors().empty() ? "" : game.Log().Errors().back());
    if (engine::GameObject* top = level == 1 ? game.Find("Room/Figure/Ivy/Top") : nullptr)
      wornTop = top->GetComponent<game::ItemManager>()->index;

    game.RunSeconds(1.5f);  // the popup comes in
    if (i + 1 < built.size()) {
      ASSERT_TRUE(game.Find("Level/Canvas/PopupFinish/Panel/BtnNext")->ActiveInHierarchy()) << scene;
      Tap("Level/Canvas/PopupFinish/Panel/BtnNext");
    } else {
      EXPECT_FALSE(game.Find("Level/Canvas/PopupFinish/Panel/BtnNext")->ActiveInHierarchy())
          << "no next button after the last level";
      Tap("Level/Canvas/PopupFinish/Panel/BtnHome");
    }
  }
  ASSERT_TRUE(Reach("Home", 5)) << Scene();
  game.RunSeconds(1);

  // The whole chain, in play order, every level to its finish.
  EXPECT_EQ(played, built);
  if (built.size() == 10) {
    EXPECT_EQ(played, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  }
  ASSERT_EQ(player->Levels().size(), built.size());
  for (const auto& figures : player->Levels()) EXPECT_GE(figures.finished, figures.start) << figures.scene;
  EXPECT_GT(advertsClosed, 0) << "the loading screens show their adverts";
  // The frequency cap: no two full-screen adverts within a minute of each other.
  ASSERT_FALSE(adverts->shown.empty());
  for (std::size_t i = 1; i < adverts->shown.size(); ++i)
    EXPECT_GE(adverts->shown[i] - adverts->shown[i - 1], 60.0)
        << "advert " << i + 1 << " of " << adverts->shown.size() << " came " << adverts->shown[i] - adverts->shown[i - 1]
        << " s after the one before";
  std::printf("the whole day: %zu full-screen adverts\n", adverts->shown.size());

  // What a parent finds afterwards: every level played is open, the sound is
  // still off, the terms stay accepted and Ivy wears what she was dressed in.
  for (int level : built) EXPECT_EQ(Store().GetInt(game::keys::UnlockLevel(level), 0), 1) << "level " << level;
  EXPECT_EQ(Store().GetInt(game::keys::IsSound, 0), 1);
  EXPECT_EQ(Store().GetInt(game::keys::TermOfUseAccepted, 0), 1);
  if (built.front() == 1) {
    EXPECT_GT(wornTop, 0) << "the child dressed Ivy in level 1";
    EXPECT_EQ(Store().GetInt("Top", -1), wornTop) << "her top is kept";
  }
  // With the sound off, a whole day without a single clip started.
  std::string heardLines;
  for (const auto& line : sounds->heard) heardLines += "\n  " + line;
  EXPECT_EQ(sounds->Started(), startedBeforeSilence) << "sounds started with the sound off:" << heardLines;
  std::printf("the whole day: %.1f s of game time\n", game.World().Time().unscaledTime - dayStart);
  std::vector<std::string> errors = game.Log().Errors();
  EXPECT_TRUE(errors.empty()) << errors.size() << " error lines, the first: " << errors.front();
}

}  // namespace
