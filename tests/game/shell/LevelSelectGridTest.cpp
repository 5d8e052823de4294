// The level select screen's buttons, made from the level table: the layout a
// child sees, each button's level, and pages when more levels than fit.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/render/SpriteRenderer.h"
#include "game/effects/TweenPress.h"
#include "game/shell/CheckActive.h"
#include "game/shell/LevelSelectGrid.h"
#include "game/shell/Route.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using shelltest::ShellGame;

std::string Button(int level) { return "Levels/Level" + std::to_string(level); }

// A path that finds nothing counts as not shown, the same as an object that is inactive itself or
// under an inactive parent.
bool Shown(ShellGame& s, const std::string& path) {
  engine::GameObject* o = s.game.Find(path);
  return o && o->ActiveInHierarchy();
}

TEST(LevelSelectGrid, EachRowGetsItsButtonInTheTwoRowsOfFive) {
  ShellGame s;
  // Stored before the scene loads, so the buttons find level 3 already open when they wake.
  s.Store().SetInt("UnlockLevel3", 1);
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.RunSeconds(0.2f);  // the unlocked look settles
  const auto* grid = s.game.Find("Levels")->GetComponent<game::LevelSelectGrid>();
  const engine::Vec2 first = grid->firstPosition, step = grid->spacing;
  for (int level = 1; level <= game::kLevelCount; ++level) {
    engine::GameObject* b = s.game.Find(Button(level));
    ASSERT_NE(b, nullptr) << level;
    // Counted from zero, row by row: level 7 has slot 6, so column 1 of row 1, one step along both
    // axes from the first position. Only levels up to 10 have their places checked here.
    int slot = (level - 1) % 10;
    if (level <= 10) {
      EXPECT_NEAR(b->LocalPosition().x, first.x + step.x * float(slot % 5), 1e-4f) << level;
      EXPECT_NEAR(b->LocalPosition().y, first.y + step.y * float(slot / 5), 1e-4f) << level;
    }
    EXPECT_EQ(b->GetComponent<game::CheckActive>()->level, level);
    auto* press = b->GetComponent<game::TweenPress>();
    EXPECT_EQ(press->OJCallback.Get(), s.game.Find("Controller"));
    EXPECT_EQ(press->MessageCallback, "SelectLevel" + std::to_string(level));
  }
  // Each copy woke knowing its own level: only 1 and the started 3 look open.
  EXPECT_FALSE(s.game.Find(Button(1) + "/Lock")->ActiveSelf());
  EXPECT_TRUE(s.game.Find(Button(2) + "/Lock")->ActiveSelf());
  EXPECT_FALSE(s.game.Find(Button(3) + "/Lock")->ActiveSelf());
  // Ten levels fill the page exactly and need no arrow; an eleventh brings it out.
  EXPECT_EQ(Shown(s, "NextPage"), game::kLevelCount > 10);
  EXPECT_FALSE(Shown(s, "PreviousPage"));

  // Level 3 is the one to tap because it was unlocked above and the fixture writes a "Play3" scene
  // for it to reach.
  s.game.Pointer().Tap(*s.game.Find(Button(3)));
  EXPECT_TRUE(s.ReachScene("Play3", 3.f)) << "the button starts its own level";
}

TEST(LevelSelectGrid, MoreLevelsThanFitTurnPagesWithTheArrows) {
  ShellGame s;
  // The same screen with room for four buttons a page.
  const auto file = s.root / "scenes" / "SelectLevel.json";
  // This is the fixture's own copy under the game's data folder, so the edit never reaches the
  // source tree.
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
  for (auto& object : scene["objects"])
    if (object.value("name", "") == "Levels") object["components"][0]["columns"] = 2;
  // The temporary stream closes at the end of this statement, so the whole file is on disk before
  // the scene loads.
  std::ofstream(file) << scene.dump();
  ASSERT_TRUE(s.game.LoadScene("SelectLevel")) << s.game.Log().Errors().front();
  s.game.RunFrames(1);
  auto* grid = s.game.Find("Levels")->GetComponent<game::LevelSelectGrid>();
  // Rounds up, so a part-filled last page counts: ten levels make 13 / 4 = 3 pages.
  const int pages = (game::kLevelCount + 3) / 4;
  ASSERT_EQ(grid->PageCount(), pages);

  // Levels come out in ascending order, so back() is the highest one on show.
  auto shownLevels = [&] {
    std::vector<int> out;
    for (int level = 1; level <= game::kLevelCount; ++level)
      if (Shown(s, Button(level))) out.push_back(level);
    return out;
  };
  EXPECT_EQ(shownLevels(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(Shown(s, "PreviousPage"));
  ASSERT_TRUE(Shown(s, "NextPage"));

  s.game.Pointer().Tap(*s.game.Find("NextPage"));
  s.game.RunSeconds(0.5f);
  EXPECT_EQ(shownLevels(), (std::vector<int>{5, 6, 7, 8}));
  EXPECT_NEAR(s.game.Find(Button(5))->LocalPosition().x, grid->firstPosition.x, 1e-4f) << "a page starts at the first place";
  EXPECT_TRUE(Shown(s, "PreviousPage"));
  // Pages count from zero and the tap led to page 1, so pages - 2 more turns end on the last.
  for (int page = 2; page < pages; ++page) grid->ShowNextPage();
  EXPECT_FALSE(Shown(s, "NextPage")) << "the last page";
  EXPECT_EQ(shownLevels().back(), game::kLevelCount);
  grid->ShowNextPage();  // past the last: stays
  EXPECT_EQ(grid->page, pages - 1);

  // One tap more than the way back needs: with three pages, two taps reach the first and the third
  // must change nothing.
  for (int page = 0; page < pages; ++page) s.game.Pointer().Tap(*s.game.Find("PreviousPage")), s.game.RunSeconds(0.5f);
  EXPECT_EQ(shownLevels(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_FALSE(Shown(s, "PreviousPage"));
  // The message is evaluated only on failure, so front() is never called on an empty list.
  EXPECT_TRUE(s.game.Log().Errors().empty()) << s.game.Log().Errors().front();
}

}  // namespace
