// The bus of the town map: stop by stop to the chosen level's stop, the level
// started there, and the stop and direction remembered across runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/bus/Bus.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
namespace fs = std::filesystem;
using shelltest::ShellGame;

game::Bus& TheBus(ShellGame& s) { return *s.game.Find("Bus")->GetComponent<game::Bus>(); }
engine::Vec2 StopAt(ShellGame& s, int stop) { return s.game.Find("Route/Stop" + std::to_string(stop))->Position(); }
std::string BusPicture(ShellGame& s) { return s.game.Find("Bus")->GetComponent<engine::SpriteRenderer>()->sprite.name; }

testsupport::TestGameOptions OnFolder(const fs::path& folder) {
  testsupport::TestGameOptions o;
  o.dataDir = folder;
  return o;
}

// Only level 3 has a scene among the fixture's assets.
TEST(Bus, ATapOnAStopDrivesThereLegByLegStartsItsLevelAndTheNextRunStandsThere) {
  fs::path folder = fs::temp_directory_path() / ("tinyday-bus-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  {
    ShellGame s(OnFolder(folder));
    ASSERT_TRUE(s.game.LoadScene("TownMap"));
    s.game.RunFrames(2);
    EXPECT_FALSE(s.game.Find("Level1Frame/Level1")->GetComponent<engine::Collider2D>()->Enabled())
        << "a stop whose level is not built takes no tap";
    s.game.Pointer().Tap(*s.game.Find("Level3Frame/Level3"));
    // The first leg is in place at stop 1, then stops 2 and 3: three 1 s legs.
    s.game.RunSeconds(2.1f);  // the press effect takes its 0.16 s first
    EXPECT_TRUE(TheBus(s).Driving());
    EXPECT_NEAR(s.game.Find("Bus")->Position().x, StopAt(s, 2).x, 0.1f) << "at stop 2 on its way";
    ASSERT_TRUE(s.ReachScene("Loading", 2.f));
    EXPECT_EQ(s.Store().GetInt("Scene", 0), 3);
    EXPECT_EQ(s.Store().GetInt("UnlockLevel3", 0), 1);
    EXPECT_EQ(s.Store().GetInt("IndexBeginMove", -1), 2);
    EXPECT_EQ(s.Store().GetInt("IsMoveNext", -1), 0);
    ASSERT_TRUE(s.ReachScene("Play3", 3.f));
  }
  {
    ShellGame s(OnFolder(folder));
    ASSERT_TRUE(s.game.LoadScene("TownMap"));
    s.game.RunFrames(2);
    EXPECT_EQ(s.game.Find("Bus")->Position().x, StopAt(s, 3).x) << "back at the stop it drove to";
    EXPECT_EQ(TheBus(s).LevelCurrent, 3);
    EXPECT_EQ(BusPicture(s), "ui/school_bus");

    // Driving back to stop 1 stores the backward list; the next visit uses it.
    game::Bus& bus = TheBus(s);
    bus.LevelEndMove = 1;
    bus.MoveBack();
    s.game.RunSeconds(3.2f);
    EXPECT_EQ(s.Store().GetInt("IndexBeginMove", -1), 0);
    EXPECT_EQ(s.Store().GetInt("IsMoveNext", -1), 1);
    EXPECT_TRUE(s.game.Log().Contains("no scene \"Play1\"")) << "level 1 is started, and has no scene here";
    ASSERT_TRUE(s.game.LoadScene("TownMap"));
    s.game.RunFrames(2);
    EXPECT_EQ(s.game.Find("Bus")->Position().x, StopAt(s, 1).x);
    EXPECT_EQ(BusPicture(s), "ui/school_bus_left") << "facing the way it came";
  }
  fs::remove_all(folder);
}

TEST(Bus, ResetClearsTheKeysButThisSceneKeepsTheStopItReadAndFarLevelsStartNothing) {
  ShellGame s;
  s.Store().SetInt("IndexBeginMove", 1);
  s.Store().SetInt("IsMoveNext", 1);
  ASSERT_TRUE(s.game.LoadScene("TownMap"));
  TheBus(s).IsReset = true;
  s.game.RunFrames(2);
  EXPECT_EQ(s.Store().GetInt("IndexBeginMove", -1), 0);
  EXPECT_EQ(s.Store().GetInt("IsMoveNext", -1), 0);
  EXPECT_EQ(TheBus(s).IndexBeginMove, 1);
  EXPECT_EQ(s.game.Find("Bus")->Position().x, StopAt(s, 2).x) << "the index read before the reset, in the forward list";

  // A bus already at its target's stop waits one leg in place; a level past 4
  // drives and stores but starts nothing.
  game::Bus& bus = TheBus(s);
  bus.LevelEndMove = 2;
  bus.MoveNext();
  s.game.RunSeconds(0.9f);
  EXPECT_EQ(s.Scene(), "TownMap");
  s.game.RunSeconds(0.2f);
  EXPECT_TRUE(s.game.Log().Contains("no scene \"Play2\""));

  bus.LevelEndMove = 7;  // no such stop: the bus stops at the route's end
  bus.MoveNext();
  s.game.RunSeconds(4.f);
  EXPECT_EQ(s.Scene(), "TownMap");
  EXPECT_FALSE(bus.Driving());
  EXPECT_TRUE(s.game.Log().Contains("Bus: no stop of level 7 ahead"));
}

}  // namespace
