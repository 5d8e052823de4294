// Level 6 from its real scene file to the finish popup, by scripted touches:
// Ivy's vase of flowers (closed early and reopened, the scissors on every bad
// spot, the flowers in list order), Justin's robot (a wrong slot refused, the
// robot dropped short, then given), Bella's train.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "tests/support/TestGame.h"

namespace {

struct Level6 : ::testing::Test {
  testsupport::TestGame game;

  engine::GameObject* Get(const std::string& path) {
    engine::GameObject* o = game.Find(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  bool Gone(const std::string& path) { return game.Find(path) == nullptr; }
  static bool Touchable(engine::GameObject* o) {
    auto* c = o->GetComponent<engine::Collider2D>();
    return o->ActiveInHierarchy() && c && c->Enabled();
  }
  static bool Shown(engine::GameObject* o) { return o->ActiveInHierarchy(); }
  static int State(engine::GameObject* o) { return o->GetComponent<engine::Animator>()->GetInteger("state"); }
  double Now() { return game.World().Time().time; }
  double Until(const std::function<bool()>& condition, float maxSeconds, const char* what) {
    EXPECT_TRUE(game.RunUntil(condition, maxSeconds)) << what;
    return Now();
  }
  // Picks `piece` up and puts it straight down on `target` (no path across other slots).
  void DropOn(engine::GameObject& piece, engine::GameObject& target) {
    auto& finger = game.Pointer();
    finger.Press(piece);
    finger.MoveTo(target);
    finger.Hold(0.1f);  // contacts come from the next physics steps
    finger.Release();
  }
  // Drags each named piece of a popup onto its slot, waiting for each to be touchable.
  void PlaceAll(const std::string& root, std::initializer_list<const char*> pieces) {
    for (const char* name : pieces) {
      auto* piece = Get(root + name);
      Until([&] { return Touchable(piece); }, 3, name);
      DropOn(*piece, *Get(root + "Slot" + name));
      EXPECT_TRUE(Gone(root + name)) << name << " was placed";
      EXPECT_FALSE(Touchable(Get(root + "Slot" + name))) << "slot " << name << " takes no more contacts";
    }
  }
};

TEST_F(Level6, PlaysTheThreeWishesToTheFinishPopup) {
  ASSERT_TRUE(game.LoadScene("Play6"));
  auto& finger = game.Pointer();
  const std::string F = "FlowerPopup/Root/";
  auto* icon = Get("VaseIcon");
  auto* flowerPopup = Get("FlowerPopup");
  auto* scissors = Get(F + "Scissors");
  auto* justin = Get("Justin");
  auto* bella = Get("Bella");
  auto* finish = Get("Level/Canvas/PopupFinish");

  // Ivy's wish shows at once; 2 s later the vase icon wakes.
  game.RunFrames(1);
  EXPECT_TRUE(Shown(Get("IvyThink")));
  double wake = Until([&] { return Touchable(icon); }, 3, "the vase icon wakes");
  EXPECT_NEAR(wake, 2.0, 0.05);

  // Open: the bubble goes, the panel grows; the first step (the scissors) wakes 1 s in.
  finger.Tap(*icon);
  double opened = Until([&] { return Shown(flowerPopup); }, 1, "the press opens the popup");
  EXPECT_TRUE(Gone("IvyThink"));
  double scissorsAwake = Until([&] { return Touchable(scissors); }, 2, "the scissors wake");
  EXPECT_NEAR(scissorsAwake - opened, 1.0, 0.05);
  EXPECT_NEAR(Get(F.substr(0, F.size() - 1))->LocalScale().x, 1.0, 0.05);

  // Closed early it hides and the icon wakes again; reopened, the same step waits, no other.
  finger.Tap(*Get(F + "Close"));
  Until([&] { return !flowerPopup->ActiveSelf(); }, 2, "the popup hides");
  Until([&] { return Touchable(icon); }, 1, "the icon wakes again");
  finger.Tap(*icon);
  game.RunSeconds(1.5f);
  EXPECT_TRUE(Touchable(scissors));
  EXPECT_FALSE(Touchable(Get(F + "Tulip")));

  // The scissors on each bad spot: the spot goes off, a cutting figure plays and the
  // leaf drifts away, the scissors come back for the next one.
  // Straight onto a spot: a drag across another spot would cut that one first.
  auto jump = [&](engine::PointerTarget to) {
    finger.Press(*scissors);
    finger.MoveTo(to);
    finger.Hold(0.1f);
    finger.Release();
  };
  for (int k = 1; k <= 3; ++k) {
    const std::string spot = F + "Spot" + std::to_string(k);
    Until([&] { return Touchable(scissors); }, 3, "the scissors are back");
    jump(*Get(spot));
    EXPECT_FALSE(Touchable(Get(spot)));
    EXPECT_FALSE(scissors->ActiveSelf());
    EXPECT_TRUE(Shown(Get(F + "Cut" + std::to_string(k))));
    if (k == 1) {
      // The cut spot takes the scissors no more: dropped there again, they go home.
      Until([&] { return Touchable(scissors); }, 3, "the scissors are back");
      const engine::Vec2 home = scissors->Position();
      jump(Get(spot)->Position());
      game.RunSeconds(1.2f);
      EXPECT_TRUE(Touchable(scissors));
      EXPECT_NEAR((scissors->Position() - home).Length(), 0.f, 1e-3);
    }
  }
  Until([&] { return Gone(F + "Scissors"); }, 3, "the last cut ends the scissors step");
  EXPECT_TRUE(Gone(F + "HoaOld"));
  Until([&] { return Gone(F + "Leaf3"); }, 4, "the last leaf drifts away");

  // The flowers in list order: the trimmed rose first, the tulip, then the sunflower.
  auto* sunflower = Get(F + "Sunflower");
  EXPECT_FALSE(Touchable(sunflower));
  for (const char* name : {"HoaNew", "Tulip", "Sunflower"}) {
    auto* flower = Get(F + name);
    Until([&] { return Touchable(flower); }, 2, name);
    DropOn(*flower, *Get(F + "VaseMouth"));
    EXPECT_TRUE(Gone(F + name));
  }
  EXPECT_TRUE(Shown(Get(F + "RoseInVase")));
  EXPECT_TRUE(Shown(Get(F + "TulipInVase")));
  EXPECT_TRUE(Shown(Get(F + "SunflowerInVase")));

  // 1 s later the vase sparkles for 3 s, then the bow, the shrink (1 s), Ivy smiles.
  double lastFlower = Now();
  double sparkle = Until([&] { return Shown(Get(F + "VaseSparkle")); }, 2, "the vase sparkles");
  EXPECT_NEAR(sparkle - lastFlower, 1.0 - 0.1, 0.05);  // the drop came at the start of its 0.1 s hold
  double bow = Until([&] { return Get(F + "VaseBow")->ActiveSelf(); }, 4, "the bow");
  EXPECT_NEAR(bow - sparkle, 3.0, 0.05);
  double flowersDone = Until([&] { return Gone("FlowerPopup"); }, 2, "the flower popup is gone");
  EXPECT_NEAR(flowersDone - bow, 1.0, 0.05);
  EXPECT_TRUE(Gone("VaseIcon"));
  EXPECT_EQ(State(Get("Ivy")), 1);

  // Justin wishes 3 s later, and 2 s after that the robot puzzle grows.
  double justinThinks = Until([&] { return game.Find("JustinThink")->ActiveSelf(); }, 4, "Justin's wish");
  EXPECT_NEAR(justinThinks - flowersDone, 3.0, 0.05);
  double robotOpens = Until([&] { return Get("RobotPopup")->ActiveSelf(); }, 3, "the robot puzzle");
  EXPECT_NEAR(robotOpens - justinThinks, 2.0, 0.05);

  // A piece on another piece's slot is refused and glides home.
  const std::string R = "RobotPopup/Root/";
  auto* head = Get(R + "Head");
  game.RunSeconds(1.5f);  // the panel has grown: home is where it rests
  const engine::Vec2 headHome = head->Position();
  DropOn(*head, *Get(R + "SlotBody"));
  game.RunSeconds(1.2f);
  EXPECT_NEAR((head->Position() - headHome).Length(), 0.f, 1e-3);
  EXPECT_TRUE(Touchable(Get(R + "SlotBody")));
  PlaceAll(R, {"Head", "Body", "ArmL", "ArmR", "Legs"});

  // 1 s after the last piece the robot appears and the panel shrinks away (1 s).
  double lastPiece = Now();
  auto* robot = Get("RobotDone");
  double shown = Until([&] { return robot->ActiveSelf(); }, 2, "the finished robot");
  EXPECT_NEAR(shown - lastPiece, 1.0 - 0.1, 0.05);
  Until([&] { return Gone("RobotPopup"); }, 2, "the robot popup is gone");
  Until([&] { return Touchable(robot); }, 1, "the robot wakes");

  // Dropped short it goes home; given to Justin he laughs, 3 s later calms, Bella wishes.
  const engine::Vec2 robotHome = robot->Position();
  finger.Drag(*robot, engine::Vec2{3.5f, 1.5f}, 0.5f);
  game.RunSeconds(1.2f);
  EXPECT_NEAR((robot->Position() - robotHome).Length(), 0.f, 1e-3);
  EXPECT_TRUE(Touchable(robot));
  DropOn(*robot, *justin);
  double given = Now();
  EXPECT_TRUE(Gone("RobotDone"));
  EXPECT_TRUE(Gone("JustinThink"));
  EXPECT_EQ(State(justin), 2);
  double calm = Until([&] { return State(justin) == 3; }, 4, "Justin calms down");
  EXPECT_NEAR(calm - given, 3.0 - 0.1, 0.05);
  EXPECT_TRUE(Get("BellaThink")->ActiveSelf());

  // Bella's bubble makes way for the train puzzle 2 s later.
  double trainOpens = Until([&] { return Get("TrainPopup")->ActiveSelf(); }, 3, "the train puzzle");
  EXPECT_NEAR(trainOpens - calm, 2.0, 0.05);
  EXPECT_TRUE(Gone("BellaThink"));
  game.RunSeconds(1.f);
  PlaceAll("TrainPopup/Root/", {"Car2", "Engine", "Car1"});

  // The train is shown, the panel shrinks (1 s after the last piece, for 1 s), Bella
  // smiles, and 2 s later the finish popup opens.
  double lastCar = Now();
  Until([&] { return Get("TauDone")->ActiveSelf(); }, 2, "the finished train");
  double trainDone = Until([&] { return Gone("TrainPopup"); }, 3, "the train popup is gone");
  EXPECT_NEAR(trainDone - lastCar, 2.0 - 0.1, 0.05);
  EXPECT_EQ(State(bella), 1);
  double finished = Until([&] { return finish->ActiveSelf(); }, 3, "finish popup");
  EXPECT_NEAR(finished - trainDone, 2.0, 0.05);

  game.RunSeconds(2);
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
