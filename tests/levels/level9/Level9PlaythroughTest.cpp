// Level 9 from its real scene file to the finish popup, by scripted touches, as
// a chain of named steps with the level's timings.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/interaction/DragHint.h"
#include "game/levels/kit/StepPrompt.h"
#include "game/levels/level9/KeoBellaToinhaVesinh.h"
#include "game/levels/level9/Soap.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level9 : testsupport::LevelFixture {
  Level9() : LevelFixture(9) {}
};

TEST_F(Level9, PlaysFromBellaWalkingInToTheFinishPopup) {
  auto& bella = Get("gr1/Bella");
  auto& toilet = Get("gr1/Toilet");
  auto& paper = Get("gr1/Paper");
  auto& icon = Get("gr1/WashbasinIcon");
  auto& gr1 = Get("gr1");
  auto& gr2 = Get("gr2");
  auto& tap = Get("gr2/Tap");
  auto& water = Get("gr2/Water");
  auto& soap = Get("gr2/Soap");
  auto& handL = Get("gr2/Hands/HandL");
  auto& handR = Get("gr2/Hands/HandR");
  auto& dryer = Get("gr2/Dryer");
  auto& air = Get("gr2/WarmAir");
  auto* script = bella.GetComponent<game::KeoBellaToinhaVesinh>();

  // Every step that waits for the child asks for it, once it waits.
  auto prompted = [](engine::GameObject& step) { return step.GetComponent<game::StepPrompt>()->TimesSpoken(); };

  // Bella walks in (2 s) and waits to be dragged; the hint shows the way to the toilet.
  EXPECT_FALSE(Touchable(bella));
  Step("Bella walks in", [&] { return Touchable(bella); }, 4);
  const engine::Vec2 pickedUpAt = Get("gr1/TransformBegin").Position();
  EXPECT_NEAR(bella.Position().x, pickedUpAt.x, 1e-3);
  Step("Bella asks to go", [&] { return prompted(bella) == 1; }, 1);
  auto& hint = Get("gr1/Bella/HintDrag");
  EXPECT_EQ(hint.GetComponent<game::DragHint>()->target.Get(), &toilet);
  Step("the hint reaches the toilet", [&] { return hint.Position().x < toilet.Position().x + 1.5f; }, 3);

  // Dropped short of the toilet, she goes back to where she was picked up.
  Drag(bella.Position() + engine::Vec2{0, 1.0f}, engine::Vec2{-0.5f, -1.f}, 0.5f);
  Step("Bella is back where she was", [&] { return Touchable(bella); }, 2);
  EXPECT_NEAR(bella.Position().x, pickedUpAt.x, 1e-3);
  EXPECT_NEAR(bella.Position().y, pickedUpAt.y, 1e-3);

  // Onto the toilet: she glides onto the seat in 2 s, then the hand comes 4 s later.
  Drag(bella.Position() + engine::Vec2{0, 1.0f}, toilet, 0.8f);
  EXPECT_EQ(State(toilet), 1);
  Step("Bella sits on the toilet", [&] { return State(toilet) == 2; }, 3);
  auto& hand = Get("gr1/Hand");
  Step("the hand reaches out", [&] { return hand.ActiveSelf(); }, 5);
  EXPECT_NEAR(At("the hand reaches out") - At("Bella sits on the toilet"), 4.0, 0.05);

  // Paper to the hand, twice; the roll is back home at once each time.
  const engine::Vec2 rollHome = paper.LocalPosition();
  for (int delivery = 1; delivery <= 2; ++delivery) {
    const std::string n = std::to_string(delivery);
    Step("the roll wakes (" + n + ")", [&] { return Touchable(paper); }, 5);
    Step("Bella asks for paper (" + n + ")", [&] { return prompted(paper) >= delivery; }, 1);
    Drag(paper, hand.TransformPoint({1.85f, 0}), 0.6f);
    EXPECT_EQ(paper.LocalPosition(), rollHome);
    EXPECT_TRUE(Get(delivery == 1 ? "gr1/Hand/Piece1" : "gr1/Hand/Piece2").ActiveSelf());
    Step("the hand takes piece " + n, [&] { return script->countshow == delivery; }, 2);
  }
  Step("Bella reaches the washbasin", [&] { return Touchable(icon); }, 8);
  EXPECT_FALSE(Exists("gr1/Hand"));  // the arm is gone (never touch the freed object)
  EXPECT_EQ(State(toilet), 1);
  EXPECT_TRUE(paper.ActiveInHierarchy()) << "the roll stays on its holder";
  EXPECT_FALSE(Touchable(paper));
  Step("Bella asks to wash her hands", [&] { return prompted(icon) == 1; }, 1);

  // The washbasin icon swaps the groups.
  Tap(icon);
  Step("the washbasin close-up", [&] { return gr2.ActiveSelf() && !gr1.ActiveSelf(); }, 2);
  Step("Bella asks for the water", [&] { return prompted(tap) == 1; }, 1);

  // The tap: 6 s of water, then the soap.
  Tap(tap);
  double waterOn = Now();
  EXPECT_TRUE(water.ActiveSelf());
  EXPECT_FALSE(Touchable(tap));
  EXPECT_NEAR(Step("the water stops", [&] { return !water.ActiveSelf(); }, 7) - waterOn, 6.0, 0.05);
  Step("the soap wakes", [&] { return Touchable(soap); }, 1);
  Step("Bella asks for the soap", [&] { return prompted(soap) == 1; }, 1);

  // Rub each hand 3 s; the soap goes home 2 s after the second hand has had its 3 s.
  auto* soapScript = soap.GetComponent<game::Soap>();
  Press(soap);
  MoveTo(handL.Position() + engine::Vec2{0, 0.2f});
  Hold(3.2f);
  EXPECT_GE(soapScript->time1, 3.f);
  EXPECT_TRUE(Get("gr2/Hands/HandL/Lather").ActiveSelf());
  EXPECT_FALSE(Get("gr2/Hands/HandR/Lather").ActiveSelf());
  MoveTo(handR.Position() + engine::Vec2{0, 0.2f});
  Hold(2.9f);
  EXPECT_FALSE(Touchable(tap));  // one hand's rubbing is not enough
  Step("the second hand's 3 s", [&] { return soapScript->time2 >= 3.f; }, 1);
  Step("the tap wakes again", [&] { return Touchable(tap); }, 3);
  EXPECT_NEAR(At("the tap wakes again") - At("the second hand's 3 s"), 2.0, 0.05);
  Release();
  EXPECT_EQ(soap.GetComponent<game::Soap>(), nullptr);

  // Rinse: the lather goes after 4 s, the water after 6 s, then the dryer.
  Tap(tap);
  double rinse = Now();
  EXPECT_NEAR(Step("the lather is rinsed", [&] { return !Exists("gr2/Hands/HandL/Lather"); }, 5) - rinse, 4.0, 0.05);
  EXPECT_NEAR(Step("the rinse ends", [&] { return !water.ActiveSelf(); }, 3) - rinse, 6.0, 0.05);
  Step("the dryer wakes", [&] { return Touchable(dryer); }, 1);
  Step("Bella asks to dry her hands", [&] { return prompted(dryer) == 1; }, 1);

  // Dry 6 s; the finish popup opens 4 s after the drying ends.
  Tap(dryer);
  Step("warm air blows", [&] { return air.ActiveSelf(); }, 1);
  EXPECT_NEAR(Step("the hands are dry", [&] { return !air.ActiveSelf(); }, 7) - At("warm air blows"), 6.0, 0.05);
  EXPECT_NEAR(FinishPopupShows(5) - At("the hands are dry"), 4.0, 0.05);
  EXPECT_TRUE(gr1.ActiveSelf());
  EXPECT_EQ(gr2.Position(), (engine::Vec2{10, 10}));
  EXPECT_FALSE(icon.ActiveInHierarchy()) << "the washbasin icon is done with";
  game.RunSeconds(2);
}

}  // namespace
