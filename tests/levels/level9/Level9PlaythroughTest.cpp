// Level 9 from its real scene file to the finish popup, by scripted touches.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level9/KeoBellaToinhaVesinh.h"
#include "game/levels/level9/Soap.h"
#include "tests/support/TestGame.h"

namespace {

struct Level9 : ::testing::Test {
  testsupport::TestGame game;

  engine::GameObject* Get(const char* path) {
    engine::GameObject* o = game.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  static bool Touchable(engine::GameObject* o) {
    auto* c = o->GetComponent<engine::Collider2D>();
    return o->ActiveInHierarchy() && c && c->Enabled();
  }
  double Now() { return game.World().Time().time; }
  // Runs until `condition` holds; returns the game time it first held.
  double Until(const std::function<bool()>& condition, float maxSeconds, const char* what) {
    EXPECT_TRUE(game.RunUntil(condition, maxSeconds)) << what;
    return Now();
  }
};

TEST_F(Level9, PlaysFromBellaWalkingInToTheFinishPopup) {
  ASSERT_TRUE(game.LoadScene("Play9"));
  auto& finger = game.Pointer();
  auto* bella = Get("gr1/Bella");
  auto* toilet = Get("gr1/Toilet");
  auto* paper = Get("gr1/Paper");
  auto* hand = Get("gr1/Hand");
  auto* icon = Get("gr1/WashbasinIcon");
  auto* gr1 = Get("gr1");
  auto* gr2 = Get("gr2");
  auto* tap = Get("gr2/Tap");
  auto* water = Get("gr2/Water");
  auto* soap = Get("gr2/Soap");
  auto* handL = Get("gr2/Hands/HandL");
  auto* handR = Get("gr2/Hands/HandR");
  auto* dryer = Get("gr2/Dryer");
  auto* air = Get("gr2/WarmAir");
  auto* popup = Get("Canvas/PopupFinish");
  auto* script = bella->GetComponent<game::KeoBellaToinhaVesinh>();
  auto state = [](engine::GameObject* o) { return o->GetComponent<engine::Animator>()->GetInteger("state"); };

  // Bella walks in (2 s) and waits to be dragged.
  EXPECT_FALSE(Touchable(bella));
  Until([&] { return Touchable(bella); }, 4, "Bella becomes draggable");
  EXPECT_NEAR(bella->Position().x, game.Find("gr1/TransformBegin")->Position().x, 1e-3);

  // Onto the toilet: she glides onto the seat in 2 s, then the hand comes 4 s later.
  finger.Drag(bella->Position() + engine::Vec2{0, 1.0f}, *toilet, 0.8f);
  EXPECT_EQ(state(toilet), 1);
  double seated = Until([&] { return state(toilet) == 2; }, 3, "seated");
  double handOut = Until([&] { return hand->ActiveSelf(); }, 5, "the hand reaches out");
  EXPECT_NEAR(handOut - seated, 4.0, 0.05);

  // Paper to the hand, twice; the roll is back home at once each time.
  const engine::Vec2 rollHome = paper->LocalPosition();
  for (int delivery = 1; delivery <= 2; ++delivery) {
    Until([&] { return Touchable(paper); }, 5, "the roll wakes");
    finger.Drag(*paper, hand->TransformPoint({1.85f, 0}), 0.6f);
    EXPECT_EQ(paper->LocalPosition(), rollHome);
    EXPECT_TRUE(game.Find(delivery == 1 ? "gr1/Hand/Piece1" : "gr1/Hand/Piece2")->ActiveSelf());
    Until([&] { return script->countshow == delivery; }, 2, "the hand takes the piece");
  }
  Until([&] { return Touchable(icon); }, 8, "Bella reaches the washbasin");
  EXPECT_EQ(game.Find("gr1/Hand"), nullptr);  // the arm is gone (never touch the freed object)
  EXPECT_EQ(state(toilet), 1);

  // The washbasin icon swaps the groups.
  finger.Tap(*icon);
  Until([&] { return gr2->ActiveSelf() && !gr1->ActiveSelf(); }, 2, "close-up of the washbasin");

  // The tap: 6 s of water, then the soap.
  finger.Tap(*tap);
  double waterOn = Now();
  EXPECT_TRUE(water->ActiveSelf());
  EXPECT_TRUE(game.Log().Contains("press"));
  EXPECT_FALSE(Touchable(tap));
  double waterOff = Until([&] { return !water->ActiveSelf(); }, 7, "the water stops");
  EXPECT_NEAR(waterOff - waterOn, 6.0, 0.05);
  Until([&] { return Touchable(soap); }, 1, "the soap wakes");

  // Rub each hand 3 s; the soap goes home 2 s after the second hand has had its 3 s.
  auto* soapScript = soap->GetComponent<game::Soap>();
  finger.Press(*soap);
  finger.MoveTo(handL->Position() + engine::Vec2{0, 0.2f});
  finger.Hold(3.2f);
  EXPECT_GE(soapScript->time1, 3.f);
  EXPECT_TRUE(game.Find("gr2/Hands/HandL/Lather")->ActiveSelf());
  EXPECT_FALSE(game.Find("gr2/Hands/HandR/Lather")->ActiveSelf());
  finger.MoveTo(handR->Position() + engine::Vec2{0, 0.2f});
  finger.Hold(2.9f);
  EXPECT_FALSE(Touchable(tap));  // one hand's rubbing is not enough
  double bothDone = Until([&] { return soapScript->time2 >= 3.f; }, 1, "the second hand's 3 s");
  double tapAgain = Until([&] { return Touchable(tap); }, 3, "the tap wakes again");
  EXPECT_NEAR(tapAgain - bothDone, 2.0, 0.05);
  finger.Release();
  EXPECT_EQ(soap->GetComponent<game::Soap>(), nullptr);

  // Rinse: the lather goes after 4 s, the water after 6 s, then the dryer.
  finger.Tap(*tap);
  double rinse = Now();
  double latherGone = Until([&] { return game.Find("gr2/Hands/HandL/Lather") == nullptr; }, 5, "lather rinsed");
  EXPECT_NEAR(latherGone - rinse, 4.0, 0.05);
  double rinsed = Until([&] { return !water->ActiveSelf(); }, 3, "rinsed");
  EXPECT_NEAR(rinsed - rinse, 6.0, 0.05);
  Until([&] { return Touchable(dryer); }, 1, "the dryer wakes");

  // Dry 6 s; the finish popup opens 4 s after the drying ends.
  finger.Tap(*dryer);
  Until([&] { return air->ActiveSelf(); }, 1, "warm air");
  double dryStart = Now();
  double dried = Until([&] { return !air->ActiveSelf(); }, 7, "dried");
  EXPECT_NEAR(dried - dryStart, 6.0, 0.05);
  double finished = Until([&] { return popup->ActiveSelf(); }, 5, "finish popup");
  EXPECT_NEAR(finished - dried, 4.0, 0.05);
  EXPECT_TRUE(gr1->ActiveSelf());
  EXPECT_EQ(gr2->Position(), (engine::Vec2{10, 10}));

  game.RunSeconds(2);
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
