// A whole run from the first scene to the level select screen by taps, with
// the settings in a folder of their own, then a second run on that folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/physics/Collider2D.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
namespace fs = std::filesystem;
using shelltest::ShellGame;

testsupport::TestGameOptions OnFolder(const fs::path& folder) {
  testsupport::TestGameOptions options;
  options.dataDir = folder;
  return options;
}

bool Unlocked(ShellGame& s, int level) {
  auto* collider = s.game.Find("Levels/Level" + std::to_string(level))->GetComponent<engine::Collider2D>();
  return collider && collider->Enabled();
}

TEST(WholeRun, BootToLevelSelectByTapsAndTheSoundChoiceSurvivesARestart) {
  fs::path folder = fs::temp_directory_path() / ("tinyday-wholerun-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    ShellGame s(OnFolder(folder));
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    s.game.RunFrames(1);
    EXPECT_EQ(s.Scene(), "HomeLoading");
    ASSERT_TRUE(s.ReachScene("Home", 3.2f));

    s.game.Pointer().Tap(*s.game.Find("SoundFrame/Sound"));
    s.game.RunSeconds(0.3f);
    EXPECT_EQ(s.Store().GetInt("IsSound", 0), 1);

    s.game.Pointer().Tap(*s.game.Find("Play"));
    ASSERT_TRUE(s.ReachScene("Loading", 1.f));
    // The interstitial covers the screen until its close button is tapped, and
    // the game waits behind it.
    ASSERT_TRUE(s.game.RunUntil([] { return engine::Platform().simulatedAds->Overlay().closeButtonVisible; }, 4.f));
    s.game.RunSeconds(1.f);
    EXPECT_EQ(s.Scene(), "Loading");
    engine::Platform().simulatedAds->TapClose();
    ASSERT_TRUE(s.ReachScene("SelectLevel", 1.f));
    s.game.RunFrames(2);
    EXPECT_TRUE(Unlocked(s, 1));
    EXPECT_FALSE(Unlocked(s, 2));

    // A locked button takes no tap; an unlocked one starts its level.
    s.game.Pointer().Tap(*s.game.Find("Levels/Level3"));
    s.game.RunSeconds(0.5f);
    EXPECT_EQ(s.Scene(), "SelectLevel");
    s.game.Pointer().Tap(*s.game.Find("Levels/Level1"));
    s.game.RunSeconds(0.5f);
    EXPECT_EQ(s.Scene(), "SelectLevel");  // no scene "Play1" among these assets
    EXPECT_TRUE(s.game.Log().Contains("no scene \"Play1\""));
    auto errors = s.game.Log().Errors();
    EXPECT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no error line") : errors.front());
  }
  {
    ShellGame s(OnFolder(folder));
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    ASSERT_TRUE(s.ReachScene("Home", 3.2f));
    s.game.RunFrames(2);
    EXPECT_EQ(s.game.Find("SoundFrame/Sound")->GetComponent<engine::SpriteRenderer>()->sprite.name, "ui/btn_sound_off");
  }
  fs::remove_all(folder);
}

}  // namespace
