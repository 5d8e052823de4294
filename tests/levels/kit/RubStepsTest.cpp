// Every rub step of the game, from its real scene: the tool, woken as its
// step wakes it, picked up and let go on what its hint rubs (a small child's
// drop), rubs there by itself until its step is done with it; it never goes
// home. The playthroughs rub them by hand.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/RubHint.h"
#include "tests/support/LevelFixture.h"

namespace {

struct RubStep {
  int level;
  const char* tool;
  const char* name;
};

std::ostream& operator<<(std::ostream& out, const RubStep& s) { return out << s.name; }

struct RubSteps : testsupport::LevelFixture, ::testing::WithParamInterface<RubStep> {
  RubSteps() : LevelFixture(GetParam().level) {}
};

TEST_P(RubSteps, ADropOnWhatItRubsStartsTheRubbing) {
  auto& tool = Get(GetParam().tool);
  for (engine::GameObject* o = &tool; o; o = o->Parent()) o->SetActive(true);
  tool.GetComponent<game::ActiveToPlay>() ? tool.GetComponent<game::ActiveToPlay>()->Active()
                                          : game::SetColliderEnabled(tool, true);
  auto* drag = tool.GetComponent<game::DrapItem>();
  ASSERT_NE(drag, nullptr);
  engine::GameObject* hand = drag->Help1.Get();
  ASSERT_NE(hand, nullptr);
  hand->SetActive(true);
  auto* hint = hand->GetComponent<game::RubHint>();
  ASSERT_NE(hint, nullptr) << GetParam().name << " shows a rub";
  game.RunFrames(2);
  ASSERT_TRUE(Touchable(tool));
  const engine::Vec2 home = tool.Position();

  // Put down where the hint's first stroke puts the tool, and let go.
  const std::vector<engine::Vec2> path = hint->RubPath();
  Press(tool);
  MoveTo(path[1]);
  Release();
  const double dropped = Now();
  auto taken = [&] { return !Exists(GetParam().tool) || !tool.ActiveInHierarchy() || !game::ColliderEnabled(tool); };
  game.RunSeconds(1.5f);
  // A step with little to do (no foam on the hair yet) may be done at once.
  if (!taken()) {
    EXPECT_GT(engine::Vec2::Distance(tool.Position(), home), 0.5f) << "it stays on what it rubs";
  }
  const double done = Step("its step takes the tool", taken, 20);
  EXPECT_LT(done - dropped, 15.0);
}

INSTANTIATE_TEST_SUITE_P(EveryRubTool, RubSteps,
                         ::testing::Values(RubStep{1, "Room/Comb", "Comb"}, RubStep{9, "gr2/Soap", "Soap"},
                                           RubStep{10, "gr1/Item3/Gel", "Gel"},
                                           RubStep{10, "gr1/Item2/Shower", "Shower"},
                                           RubStep{10, "gr1/Item7/Towel", "Towel"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
