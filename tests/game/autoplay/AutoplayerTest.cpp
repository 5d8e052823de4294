// The autoplayer on a small fixture: a soap whose drag hand shows the way to a
// tub. It carries the soap where the hand goes; a step that never ends, or no
// hint at all, stops it with one error line.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "game/autoplay/Autoplayer.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

// The level script's part: the soap is caught on the tub.
class CatchInTub : public engine::Component {
 public:
  // Only entering this collider counts as a catch; SetUp assigns it once the tub's area exists.
  engine::Ref<engine::Collider2D> tub;
  // When false, the callback returns before it counts or calls StopMove, so the soap can reach the
  // tub and still not be caught.
  bool on = true;
  int caught = 0;
  void OnTriggerEnter2D(engine::Collider2D& other) override {
    if (!on || &other != tub.Get()) return;
    ++caught;
    GetComponent<game::DrapItem>()->StopMove(false);
  }
};

struct AutoplayerFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* soap = nullptr;
  engine::GameObject* hand = nullptr;
  engine::GameObject* tub = nullptr;
  CatchInTub* catcher = nullptr;

  void SetUp() override {
    engine::Registry::Register<CatchInTub>("AutoplayerTestCatchInTub");
    auto& w = game.World();
    testsupport::AddMainCamera(w);
    tub = &testsupport::AddTrigger(w, "Tub", {3, 0.5f}, {0.6f, 0.6f});
    auto* tubArea = tub->GetComponent<engine::BoxCollider2D>();
    soap = w.CreateObject("Soap");
    soap->SetPosition({-3, -1});
    auto* area = soap->AddComponent<engine::BoxCollider2D>();
    area->size = {0.3f, 0.3f};
    area->offset = {0.3f, 0.2f};  // its touch area off its centre: the drag must still bring it onto the tub
    area->isTrigger = true;
    hand = w.CreateObject("Hand", soap);
    hand->SetLocalPosition({0.4f, -0.5f});
    hand->AddComponent<game::DragHint>()->target = tub;
    auto* drag = soap->AddComponent<game::DrapItem>();
    drag->Help1 = hand;
    drag->positionDefaultToUse = soap->LocalPosition();
    catcher = soap->AddComponent<CatchInTub>();
    catcher->tub = tubArea;
  }
  game::Autoplayer* Play(game::AutoplayOptions options) {
    options.shell = false;
    options.report = [](const std::string&) {};
    return game::InstallAutoplayer(game.World(), std::move(options));
  }
};

TEST_F(AutoplayerFixture, CarriesTheItemWhereItsHandGoesThenWaits) {
  game::Autoplayer* player = Play({});
  ASSERT_TRUE(game.RunUntil([&] { return catcher->caught > 0; }, 5));
  EXPECT_FALSE(hand->ActiveSelf());
  // Ten more seconds give the autoplayer time to act again; both counts below must still be 1.
  game.RunSeconds(10);
  EXPECT_EQ(player->Actions(), 1) << "nothing more is hinted";
  EXPECT_EQ(catcher->caught, 1);
  EXPECT_TRUE(game.Log().Errors().empty());
}

// hinted decides whether the hand is active at the start, catches whether the tub takes the soap,
// and error is a part of the expected log line.
struct StopCase {
  const char* name;
  bool hinted, catches;
  const char* error;
};

struct AutoplayerStops : AutoplayerFixture, ::testing::WithParamInterface<StopCase> {};

TEST_P(AutoplayerStops, WithOneErrorLine) {
  const StopCase& c = GetParam();
  hand->SetActive(c.hinted);
  catcher->on = c.catches;
  game::AutoplayOptions options;
  // Must agree with the first case's text: a limit of 3 gives "was followed 3 times in a row".
  options.repeatLimit = 3;
  options.stuckSeconds = 5;
  game::Autoplayer* player = Play(options);
  ASSERT_TRUE(game.RunUntil([&] { return player->Stuck(); }, 30));
  // Plays on after the stop, so an error line written repeatedly would push the count below past
  // one.
  game.RunSeconds(5);
  std::vector<std::string> errors = game.Log().Errors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find(c.error), std::string::npos) << errors.front();
  EXPECT_EQ(catcher->caught, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoplayerStops,
                         ::testing::Values(StopCase{"SoapAlwaysComesHome", true, false, "was followed 3 times in a row"},
                                           StopCase{"NoHandShows", false, true, "nothing to do in"}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

}  // namespace
