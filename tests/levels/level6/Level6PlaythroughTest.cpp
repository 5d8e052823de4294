// Level 6 from its real scene file to the finish popup, by scripted touches:
// Ivy's vase of flowers (closed early and reopened, the scissors on every bad
// spot, the flowers in list order), Justin's robot (a wrong slot refused, the
// robot dropped short, then given), Bella's train.
#include "engine/physics/Collider2D.h"
#include "tests/support/CornerButtons.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level6 : testsupport::LevelFixture {
  Level6() : LevelFixture(6) {}

  const std::string F = "FlowerPopup/Root/";

  bool Gone(const std::string& path) const { return !Exists(path); }
  static float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }
  // Picks `piece` up and puts it straight down on `target`: no path across
  // other slots. The contact comes from the physics steps of the short hold.
  void DropOn(engine::GameObject& piece, engine::PointerTarget target) {
    Press(piece);
    MoveTo(target);
    Hold(0.1f);
    Release();
  }
  // A board or a bubble drawn under or against the home and replay buttons
  // hides them and takes presses meant for them.
  void ExpectClearOfCornerButtons(const std::string& path) {
    std::string button;
    const float gap = testsupport::GapToCornerButtons(game, Get(path), &button);
    EXPECT_GE(gap, testsupport::kCornerClearance) << path << " is " << gap << " units from " << button;
  }
  // Every piece of a board lies inside the panel's frame, clear of its border.
  void ExpectInsideThePanel(const std::string& root) {
    const engine::Rect panel = testsupport::DrawnBox(Get(root + "Panel"));
    const float border = 0.25f;
    for (auto* piece : Get(root).Children()) {
      if (!piece->ActiveInHierarchy() || piece->Name() == "Panel" || piece->Name() == "Close") continue;
      const engine::Rect box = testsupport::DrawnBox(*piece, false);
      if (box.w <= 0) continue;
      EXPECT_TRUE(box.x >= panel.x + border && box.x + box.w <= panel.x + panel.w - border &&
                  box.y >= panel.y + border && box.y + box.h <= panel.y + panel.h - border)
          << piece->Name() << " hangs over the frame of " << root << ": " << box.x - panel.x << " "
          << panel.x + panel.w - box.x - box.w << " " << box.y - panel.y << " " << panel.y + panel.h - box.y - box.h;
    }
  }
  // Each named piece of a popup onto its own slot, once it can be touched.
  void PlaceAll(const std::string& root, std::initializer_list<const char*> pieces) {
    for (const char* name : pieces) {
      auto& piece = Get(root + name);
      Step(std::string(name) + " can be picked up", [&] { return Touchable(piece); }, 3);
      auto& slot = Get(root + "Slot" + name);
      DropOn(piece, slot);
      EXPECT_TRUE(Gone(root + name)) << name << " is placed";
      EXPECT_FALSE(Touchable(slot)) << "the slot of " << name << " takes no more contacts";
    }
  }
};

TEST_F(Level6, PlaysTheThreeWishesToTheFinishPopup) {
  auto& icon = Get("VaseIcon");
  auto& flowers = Get("FlowerPopup");
  auto& scissors = Get(F + "Scissors");
  auto& justin = Get("Justin");
  auto& bella = Get("Bella");

  // Ivy's wish shows at once; 2 s later the vase icon wakes.
  Step("Ivy thinks of flowers", [&] { return Get("IvyThink").ActiveInHierarchy(); }, 0.1f);
  EXPECT_NEAR(Step("the vase icon wakes", [&] { return Touchable(icon); }, 3), 2.0, 0.05);
  ExpectClearOfCornerButtons("IvyThink");
  ExpectClearOfCornerButtons("VaseIcon");

  // Open: the bubble goes, the panel grows; the first step (the scissors) wakes 1 s in.
  Tap(icon);
  double opened = Step("the flower popup opens", [&] { return flowers.ActiveSelf(); }, 1);
  EXPECT_TRUE(Gone("IvyThink"));
  EXPECT_NEAR(Step("the scissors wake", [&] { return Touchable(scissors); }, 2) - opened, 1.0, 0.05);
  EXPECT_NEAR(Get("FlowerPopup/Root").LocalScale().x, 1.0, 0.05);
  ExpectClearOfCornerButtons("FlowerPopup/Root");
  ExpectInsideThePanel(F);

  // Closed early it hides and the icon wakes again; reopened, the same step waits, no other.
  Tap(Get(F + "Close"));
  Step("the popup hides", [&] { return !flowers.ActiveSelf(); }, 2);
  Step("the icon wakes again", [&] { return Touchable(icon); }, 1);
  Tap(icon);
  Step("the popup opens again", [&] { return flowers.ActiveSelf(); }, 1);
  Hold(1.2f);
  EXPECT_TRUE(Touchable(scissors));
  EXPECT_FALSE(Touchable(Get(F + "Tulip")));

  // The scissors on each bad spot: the spot goes off, a cutting figure plays and
  // the leaf drifts away, the scissors come back for the next one.
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    auto& spot = Get(F + "Spot" + n);
    Step("the scissors are ready for spot " + n, [&] { return Touchable(scissors); }, 3);
    DropOn(scissors, spot);
    EXPECT_FALSE(Touchable(spot));
    EXPECT_FALSE(scissors.ActiveSelf());
    EXPECT_TRUE(Get(F + "Cut" + n).ActiveInHierarchy());
    if (k == 1) {
      // The cut spot takes the scissors no more: dropped there again, they go home.
      Step("the scissors are back", [&] { return Touchable(scissors); }, 3);
      const engine::Vec2 home = scissors.Position();
      DropOn(scissors, spot.Position());
      Hold(1.2f);
      EXPECT_TRUE(Touchable(scissors));
      EXPECT_NEAR(Distance(scissors.Position(), home), 0.f, 1e-3);
    }
  }
  Step("the last cut ends the scissors step", [&] { return Gone(F + "Scissors"); }, 3);
  EXPECT_TRUE(Gone(F + "HoaOld"));
  Step("the last leaf has drifted away", [&] { return Gone(F + "Leaf3"); }, 4);

  // The flowers in list order: the trimmed rose first, the tulip, then the sunflower.
  EXPECT_FALSE(Touchable(Get(F + "Sunflower")));
  for (const char* name : {"HoaNew", "Tulip", "Sunflower"}) {
    auto& flower = Get(F + name);
    Step(std::string(name) + " wakes", [&] { return Touchable(flower); }, 2);
    DropOn(flower, Get(F + "VaseMouth"));
    EXPECT_TRUE(Gone(F + name));
  }
  for (const char* shown : {"RoseInVase", "TulipInVase", "SunflowerInVase"})
    EXPECT_TRUE(Get(F + "Vase/" + shown).ActiveSelf()) << shown;

  // 1 s after the last flower (dropped at the start of its 0.1 s hold) the vase
  // sparkles for 3 s, then the bow, the shrink (1 s), and Ivy smiles.
  double lastFlower = Now();
  EXPECT_NEAR(Step("the vase sparkles", [&] { return Get(F + "VaseSparkle").ActiveInHierarchy(); }, 2) - lastFlower,
              1.0 - 0.1, 0.05);
  EXPECT_NEAR(Step("the bow", [&] { return Get(F + "VaseBow").ActiveSelf(); }, 4) - At("the vase sparkles"), 3.0, 0.05);
  EXPECT_NEAR(Step("the flower popup is gone", [&] { return Gone("FlowerPopup"); }, 2) - At("the bow"), 1.0, 0.05);
  EXPECT_TRUE(Get("VaseInRoom").ActiveSelf()) << "Ivy's vase stands in the room";
  EXPECT_TRUE(Gone("VaseIcon"));
  EXPECT_EQ(State(Get("Ivy")), 1);

  // Justin wishes 3 s later, and 2 s after that the robot puzzle grows.
  EXPECT_NEAR(Step("Justin's wish", [&] { return Get("JustinThink").ActiveSelf(); }, 4) - At("the flower popup is gone"),
              3.0, 0.05);
  ExpectClearOfCornerButtons("JustinThink");
  EXPECT_NEAR(Step("the robot puzzle", [&] { return Get("RobotPopup").ActiveSelf(); }, 3) - At("Justin's wish"), 2.0, 0.05);

  // A piece on another piece's slot is refused and glides home.
  const std::string R = "RobotPopup/Root/";
  auto& head = Get(R + "Head");
  Hold(1.5f);  // the panel has grown: home is where the piece rests
  ExpectClearOfCornerButtons("RobotPopup/Root");
  ExpectInsideThePanel(R);
  const engine::Vec2 headHome = head.Position();
  DropOn(head, Get(R + "SlotBody"));
  Hold(1.2f);
  EXPECT_NEAR(Distance(head.Position(), headHome), 0.f, 1e-3);
  EXPECT_TRUE(Touchable(Get(R + "SlotBody")));
  PlaceAll(R, {"Head", "Body", "ArmL", "ArmR", "Legs"});

  // 1 s after the last piece the robot appears and the panel shrinks away (1 s).
  double lastPiece = Now();
  auto& robot = Get("RobotDone");
  EXPECT_NEAR(Step("the finished robot", [&] { return robot.ActiveSelf(); }, 2) - lastPiece, 1.0 - 0.1, 0.05);
  Step("the robot popup is gone", [&] { return Gone("RobotPopup"); }, 2);
  Step("the robot wakes", [&] { return Touchable(robot); }, 1);

  // Dropped short it goes home; given to Justin he laughs, 3 s later calms, Bella wishes.
  const engine::Vec2 robotHome = robot.Position();
  Drag(robot, engine::Vec2{3.5f, 1.5f}, 0.5f);
  Hold(1.2f);
  EXPECT_NEAR(Distance(robot.Position(), robotHome), 0.f, 1e-3);
  EXPECT_TRUE(Touchable(robot));
  DropOn(robot, justin);
  double given = Now();
  // The robot stays with Justin, standing beside him, no longer to be taken.
  ASSERT_FALSE(Gone("RobotDone"));
  EXPECT_NEAR(Distance(robot.Position(), Get("RobotPlace").Position()), 0.f, 1e-3);
  EXPECT_FALSE(Touchable(robot));
  EXPECT_TRUE(Gone("JustinThink"));
  EXPECT_EQ(State(justin), 2);
  EXPECT_NEAR(Step("Justin calms down", [&] { return State(justin) == 3; }, 4) - given, 3.0 - 0.1, 0.05);
  EXPECT_TRUE(Get("BellaThink").ActiveSelf());
  ExpectClearOfCornerButtons("BellaThink");

  // Bella's bubble makes way for the train puzzle 2 s later.
  EXPECT_NEAR(Step("the train puzzle", [&] { return Get("TrainPopup").ActiveSelf(); }, 3) - At("Justin calms down"),
              2.0, 0.05);
  EXPECT_TRUE(Gone("BellaThink"));
  Hold(1.f);
  // One hand at a time: a car tried without its hand and dropped short goes
  // home without bringing a second hand along.
  const std::string T = "TrainPopup/Root/";
  auto trainHands = [&] {
    int n = 0;
    for (const char* piece : {"Engine", "Car1", "Car2"})
      if (Exists(T + piece)) n += Get(T + piece + "/Hint").ActiveInHierarchy();
    return n;
  };
  EXPECT_EQ(trainHands(), 1);
  ExpectClearOfCornerButtons("TrainPopup/Root");
  ExpectInsideThePanel(T);
  auto& car2 = Get(T + "Car2");
  ASSERT_FALSE(Get(T + "Car2/Hint").ActiveInHierarchy());
  Drag(car2, car2.Position() + engine::Vec2{0, -0.6f}, 0.3f);
  Step("the car tried goes home", [&] { return Touchable(car2); }, 2);
  EXPECT_EQ(trainHands(), 1);
  PlaceAll(T, {"Car2", "Engine", "Car1"});

  // The train is shown, the panel shrinks (1 s after the last piece, for 1 s), Bella
  // smiles, and 2 s later the finish popup opens.
  double lastCar = Now();
  Step("the finished train", [&] { return Get("TauDone").ActiveSelf(); }, 2);
  EXPECT_NEAR(Step("the train popup is gone", [&] { return Gone("TrainPopup"); }, 3) - lastCar, 2.0 - 0.1, 0.05);
  EXPECT_EQ(State(bella), 1);
  EXPECT_NEAR(FinishPopupShows(3) - At("the train popup is gone"), 2.0, 0.05);
  Hold(2.f);
}

}  // namespace
