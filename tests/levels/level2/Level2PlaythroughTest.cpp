// Level 2, the school bus, from its scene file to the finish popup: the
// boarding, the belts, the three wishes and hand-overs, the children calmed,
// the shape popup, the drive, the belts opened and the walk into school.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level2 : testsupport::LevelFixture {
  Level2() : LevelFixture(2) {}
  engine::Vec2 Camera() { return Get("Level/Main Camera").Position(); }
  bool On(const std::string& path) { return Exists(path) && Get(path).ActiveInHierarchy(); }
  // A child following a tap hint presses around its hand's fingertip, a
  // finger's width to any side (on the hand's picture the fingertip is 0.08
  // left of its middle and 0.74 above it, at scale 1).
  void TapWhereTheHandPoints(const std::string& child) {
    auto& hand = Get(child + "/Hint");
    ASSERT_TRUE(hand.ActiveInHierarchy()) << child << "'s hand shows";
    const engine::Vec2 s = hand.LossyScale();
    const engine::Vec2 tip = hand.Position() + engine::Vec2{-0.08f * s.x, 0.74f * s.y};
    auto* area = Get(child).GetComponent<engine::Collider2D>();
    for (engine::Vec2 d : {engine::Vec2{0.2f, 0}, engine::Vec2{-0.2f, 0}, engine::Vec2{0, 0.2f}, engine::Vec2{0, -0.2f}})
      EXPECT_TRUE(area->OverlapPoint(tip + d)) << child << ": a press beside the hand's fingertip misses";
    Tap(tip + engine::Vec2{0.2f, -0.2f});
  }
  void ExpectCamera(float x, float y) {
    EXPECT_NEAR(Camera().x, x, 0.02);
    EXPECT_NEAR(Camera().y, y, 0.02);
  }
};

TEST_F(Level2, PlaysFromTheBusStopToTheFinishPopup) {
  // Group 1: the bus comes and the children board in turn.
  Step("the bus arrives", [&] { return State(Get("gr1/Bus")) == 2; }, 7);
  EXPECT_NEAR(Get("gr1/Bus").LocalPosition().x, 4.35, 0.01);
  ExpectCamera(2.6f, 0);
  EXPECT_FALSE(Touchable(Get("gr1/Bella")));
  // The door opens when the bus stands, and they get on through it.
  EXPECT_TRUE(On("gr1/Bus/Door"));
  const engine::Vec2 stopDoor = Get("gr1/Bus/Door").Position();
  for (const char* who : {"Justin", "Bella", "Ivy"}) {
    auto& child = Get(std::string("gr1/") + who);
    Step(std::string(who) + " may board", [&] { return Touchable(child); }, 1);
    Tap(child);
  }
  Step("Ivy steps in at the door", [&] {
    return Exists("gr1/Ivy") && engine::Vec2::Distance(Get("gr1/Ivy").Position(), stopDoor) < 0.05f;
  }, 3);
  Snapshot("Ivy steps in");
  Step("Ivy is seated", [&] { return On("gr1/Bus/IvyInBus"); }, 4);
  Step("the door closes", [&] { return !On("gr1/Bus/Door"); }, 2);
  EXPECT_EQ(State(Get("gr1/Bus")), 2);  // before the bus drives off
  Step("the inside of the bus", [&] { return On("gr2"); }, 6);
  EXPECT_NEAR(Now() - At("Ivy is seated"), 2.0 + 2.8, 0.1);
  EXPECT_FALSE(Exists("gr1"));
  ExpectCamera(0, 0);

  // Group 2: the belts, one child after the other.
  for (const char* who : {"Ivy", "Justin", "Bella"}) {
    auto& belt = Get(std::string("gr2/Belt") + who);
    Step(std::string(who) + "'s belt waits", [&] { return Touchable(belt); }, 8);
    if (std::string(who) == "Ivy") {  // a tap while paused does nothing
      game.World().Time().timeScale = 0;
      Tap(belt);
      game.World().Time().timeScale = 1;
      EXPECT_TRUE(Touchable(belt));
      EXPECT_NE(Get("gr2/BeltIvy/Dai1").LocalRotation(), 0.f);
    }
    Tap(belt);
    Tap(belt);  // a second tap does nothing: the belt is being fastened
    Step(std::string(who) + "'s belt is fastened",
         [&] { return Get(std::string("gr2/Belt") + who + "/Dai1/Dai3").LocalRotation() == 10.f; }, 3);
  }
  // The wishes and hand-overs: the doll, the phone, the sweet.
  const std::pair<const char*, const char*> wishes[] = {{"Doll", "Ivy"}, {"Phone", "Justin"}, {"Candy", "Bella"}};
  for (auto [thing, who] : wishes) {
    auto& item = Get(std::string("gr2/") + thing);
    Step(std::string(who) + " wants the " + thing, [&] { return Touchable(item); }, 9);
    if (std::string(thing) == "Doll") {  // dropped anywhere else it goes home
      const engine::Vec2 home = item.Position();
      Drag(item, engine::Vec2{0, -0.5f}, 0.5f);
      Step("the doll goes home", [&] {
        return Touchable(item) && std::abs(item.Position().x - home.x) < 0.01f && std::abs(item.Position().y - home.y) < 0.01f;
      }, 1.5f);
      EXPECT_NEAR(item.Position().x, home.x, 0.01);
      EXPECT_NEAR(item.Position().y, home.y, 0.01);
      EXPECT_TRUE(Get("gr2/IvyThink").ActiveSelf());  // and she still wishes for it
    }
    Drag(item, Get(std::string("gr2/") + (std::string(who) == "Justin" ? "JustinSeat/" : "") + who + "/Lap"), 0.8f);
    Step(std::string(who) + " has the " + thing, [&] { return !item.ActiveSelf(); }, 1);
  }
  EXPECT_GT(At("Justin wants the Phone"), At("Ivy has the Doll"));
  EXPECT_GT(At("Bella wants the Candy"), At("Justin has the Phone"));
  EXPECT_EQ(State(Get("gr2/Bella")), 2);
  // The children misbehave and are calmed in turn.
  Step("Ivy tosses her doll", [&] { return State(Get("gr2/Ivy")) == 3; }, 5);
  // The sweet lands during the drag, up to its 0.8 s before the step is seen.
  EXPECT_NEAR(At("Ivy tosses her doll") - At("Bella has the Candy"), 3.6, 0.45);
  Step("Justin dances", [&] { return State(Get("gr2/JustinSeat/Justin")) == 5; }, 2);
  Step("Ivy may be calmed", [&] { return Touchable(Get("gr2/Ivy")); }, 5);
  TapWhereTheHandPoints("gr2/Ivy");
  Step("Justin may be calmed", [&] { return Touchable(Get("gr2/JustinSeat/Justin")); }, 1);
  TapWhereTheHandPoints("gr2/JustinSeat/Justin");
  auto& again = Get("gr2/BeltJustinAgain");
  Step("Justin's belt waits again", [&] { return Touchable(again); }, 4);
  Tap(again);
  Step("Bella may be calmed", [&] { return Touchable(Get("gr2/Bella")); }, 5);
  TapWhereTheHandPoints("gr2/Bella");
  Step("the teacher steps in", [&] { return On("gr2/PopupMolly"); }, 7);
  game.RunSeconds(1.5f);
  Snapshot("Molly asks for the shapes");
  // The shape popup.
  auto& icon = Get("gr2/IconXephinh");
  Step("the shapes wait", [&] { return Touchable(icon); }, 10);
  Tap(icon);
  Step("the shape popup opens", [&] { return On("gr2/PopupXephinh"); }, 1);
  game.RunSeconds(1.2f);
  Snapshot("the shapes to place");
  auto place = [&](int i) {
    const std::string n = std::to_string(i);
    // The outline goes when its shape arrives: aim at where it is, not at it.
    const engine::Vec2 outline = Get("gr2/PopupXephinh/Panel/Place" + n).Position();
    Drag(Get("gr2/PopupXephinh/Panel/Shape" + n), outline, 0.8f);
    Hold(0.3f);
  };
  place(0);
  place(1);
  // Closed halfway, as any board may be: the icon waits again, and the
  // board opens again as it was left.
  Tap(Get("gr2/PopupXephinh/Panel/Close"));
  Step("the shape popup closes early", [&] { return !On("gr2/PopupXephinh") && Touchable(icon); }, 1.5f);
  EXPECT_FALSE(On("gr3"));
  Tap(icon);
  Step("the shape popup opens again", [&] { return On("gr2/PopupXephinh"); }, 1);
  game.RunSeconds(1.2f);
  EXPECT_FALSE(Exists("gr2/PopupXephinh/Panel/Place0")) << "a placed shape stays placed";
  place(2);
  place(3);
  Step("the drive to school", [&] { return On("gr3"); }, 6);
  EXPECT_FALSE(Exists("gr2"));
  game.RunFrames(1);  // the group puts the camera in place when it starts
  EXPECT_NEAR(Camera().x, 8, 0.05);  // and pans from there

  // Group 3: no input; group 4: the belts open.
  Step("the bus is at school", [&] { return On("gr4"); }, 6);
  EXPECT_NEAR(At("the bus is at school") - At("the drive to school"), 5.0, 0.1);
  ExpectCamera(0, 0);
  for (const char* who : {"Ivy", "Justin", "Bella"}) {
    auto& belt = Get(std::string("gr4/Belt") + who);
    Step(std::string(who) + "'s belt may open", [&] { return Touchable(belt); }, 8);
    Tap(belt);
  }
  Step("the walk into school", [&] { return On("gr5"); }, 4);
  EXPECT_FALSE(Exists("gr4"));
  game.RunFrames(1);
  ExpectCamera(11.8f, 0);
  // The door opens and they get off one by one, Justin (by the door) first:
  // each steps out of the doorway while the others still sit at their windows.
  EXPECT_TRUE(On("gr5/Bus5/Door"));
  const engine::Vec2 door = Get("gr5/Bus5/Door").Position();
  const char* const offOrder[] = {"Justin", "Bella", "Ivy"};
  std::vector<engine::Vec2> seats;
  for (const char* who : offOrder) seats.push_back(Get(std::string("gr5/Bus5/") + who + "InBus").Position());
  for (int i = 0; i < 3; ++i) {
    game.RunSeconds(i == 0 ? 0.5f : 0.7f);
    Snapshot(std::string(offOrder[i]) + " gets off");
    for (int j = i; j < 3; ++j) {
      const engine::Vec2 at = Get(std::string("gr5/Bus5/") + offOrder[j] + "InBus").Position();
      if (j == i) EXPECT_LT(engine::Vec2::Distance(at, door), 0.5f) << offOrder[j] << " by the door";
      else EXPECT_LT(engine::Vec2::Distance(at, seats[j]), 0.01f) << offOrder[j] << " still seated";
    }
  }
  // All three along the pavement to the school, never out into the road;
  // the finish popup 1 s after the last one is there.
  const float pavementBelow = Get("gr5/JustinInSchool").Position().y - 0.3f;
  auto atSchool = [&] {
    for (const char* who : offOrder) {
      const engine::Vec2 at = Get(std::string("gr5/Bus5/") + who + "InBus").Position();
      EXPECT_GT(at.y, pavementBelow) << who << " walks in the road";
      if (engine::Vec2::Distance(at, Get(std::string("gr5/") + who + "InSchool").Position()) > 1e-3f) return false;
    }
    return true;
  };
  Step("everyone is at the school", atSchool, 3);
  EXPECT_NEAR(At("everyone is at the school") - At("the walk into school"), 3.0, 0.15);
  EXPECT_NEAR(FinishPopupShows(2) - At("everyone is at the school"), 1.0, 0.05);
}

}  // namespace
