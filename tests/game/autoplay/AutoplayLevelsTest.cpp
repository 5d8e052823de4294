// Every level of the level table played by the autoplayer alone, from its real
// scene file to its finish popup in simulated time: a child who does only what
// the hints show gets through every level.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "game/autoplay/Autoplayer.h"
#include "tests/game/autoplay/LevelTable.h"
#include "tests/support/LevelFixture.h"

namespace {

struct AutoplayLevel : testsupport::LevelFixture, ::testing::WithParamInterface<int> {
  AutoplayLevel() : LevelFixture(GetParam()) {}
};

TEST_P(AutoplayLevel, ReachesTheFinishPopupByFollowingItsHints) {
  game::AutoplayOptions options;
  options.shell = false;
  options.report = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
  game::Autoplayer* player = game::InstallAutoplayer(game.World(), options);
  auto& popup = Get("Level/Canvas/PopupFinish");
  // Long enough for the slowest level with room to spare; a level whose hints
  // run out stops sooner, on the autoplayer's own error line.
  game.RunUntil([&] { return popup.ActiveInHierarchy() || player->Stuck(); }, 600);
  ASSERT_TRUE(popup.ActiveInHierarchy()) << "Play" << level << " did not reach its finish popup";
  ASSERT_EQ(player->Levels().size(), 1u);
  const game::LevelFigures& figures = player->Levels().front();
  game.RunSeconds(0.1f);  // the autoplayer sees the popup and writes the level's figures
  EXPECT_GT(figures.finished, figures.start);
  EXPECT_GT(figures.actions, 0);
}

INSTANTIATE_TEST_SUITE_P(LevelTable, AutoplayLevel, ::testing::ValuesIn(autoplaytest::BuiltLevels()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Play" + std::to_string(info.param); });

}  // namespace
