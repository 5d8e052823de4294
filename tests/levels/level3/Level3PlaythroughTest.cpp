// Level 3 from its real scene file to the finish popup, by scripted touches:
// Molly's speech and the walk to the desks, the picture puzzle (a wrong slot
// refused, closed early and reopened), the drawing coloured to completion, the
// paper planes folded and thrown, and every plane put in the bin.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/ColourStrokes.h"
#include "tests/support/TestGame.h"

namespace {

struct Level3 : ::testing::Test {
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
  static int State(engine::GameObject* o) { return o->GetComponent<engine::Animator>()->GetInteger("state"); }
  double Now() { return game.World().Time().time; }
  double Until(const std::function<bool()>& condition, float maxSeconds, const char* what) {
    EXPECT_TRUE(game.RunUntil(condition, maxSeconds)) << what;
    return Now();
  }
  // Picks `piece` up and puts it straight down on `target` (no path across other slots).
  void DropOn(engine::GameObject& piece, engine::PointerTarget target) {
    auto& finger = game.Pointer();
    finger.Press(piece);
    finger.MoveTo(target);
    finger.Hold(0.1f);  // contacts come from the next physics steps
    finger.Release();
  }
  void Place(const std::string& piece, const std::string& slot) {
    auto* p = Get(piece);
    Until([&] { return Touchable(p); }, 3, piece.c_str());
    DropOn(*p, *Get(slot));
    EXPECT_TRUE(Gone(piece)) << piece;
    EXPECT_TRUE(Get(slot)->GetComponent<engine::SpriteRenderer>()->Enabled()) << slot << " shows the piece";
  }
};

TEST_F(Level3, PlaysTheClassroomToTheFinishPopup) {
  ASSERT_TRUE(game.LoadScene("Play3"));
  auto& finger = game.Pointer();
  auto* justin = Get("Justin");
  auto* ivy = Get("Ivy");
  auto* bella = Get("Bella");
  auto* finish = Get("Canvas/PopupFinish");

  // Molly speaks, then the children walk to their desks a second apart, then she comes in.
  game.RunFrames(1);
  EXPECT_TRUE(Get("MollyTalk1")->ActiveSelf());
  const double walk = Until([&] { return Gone("MollyTalk1"); }, 12, "the first speech ends");
  auto atDesk = [&](engine::GameObject* child, const char* seat) {
    return (child->LocalPosition() - Get(seat)->LocalPosition()).Length() < 1e-3f;
  };
  double seated = Until([&] { return atDesk(justin, "Seat1"); }, 4, "Justin at his desk");
  EXPECT_NEAR(seated - walk, 2.5, 0.05);
  double mollyIn = Until([&] { return Get("Molly")->ActiveSelf(); }, 2, "Molly comes in");
  Until([&] { return atDesk(ivy, "Seat2"); }, 2, "Ivy at her desk");
  EXPECT_NEAR(Now() - seated, 1.0, 0.05);
  Until([&] { return atDesk(bella, "Seat3"); }, 2, "Bella at her desk");
  EXPECT_NEAR(mollyIn - walk, 3.0, 0.05);

  // A tapped child smiles and the chain goes on.
  finger.Tap(*ivy);
  EXPECT_EQ(State(ivy), 1);

  // The picture puzzle: a piece on another slot goes home; two pieces, an early close.
  const std::string P = "PuzzlePopup/Root/";
  auto* puzzleIcon = Get("PuzzleIcon");
  Until([&] { return Touchable(puzzleIcon); }, 3, "the puzzle icon wakes");
  finger.Tap(*puzzleIcon);
  auto* puzzle = Get("PuzzlePopup");
  Until([&] { return puzzle->ActiveSelf(); }, 1, "the puzzle opens");
  game.RunSeconds(1.2f);
  auto* piece1 = Get(P + "Piece1");
  const engine::Vec2 home = piece1->Position();
  DropOn(*piece1, *Get(P + "Slot2"));
  game.RunSeconds(1.2f);
  EXPECT_NEAR((piece1->Position() - home).Length(), 0.f, 1e-3);
  EXPECT_TRUE(Touchable(Get(P + "Slot2")));
  Place(P + "Piece1", P + "Slot1");
  Place(P + "Piece2", P + "Slot2");
  finger.Tap(*Get(P + "Close"));
  Until([&] { return !puzzle->ActiveSelf(); }, 2, "the puzzle hides");
  Until([&] { return Touchable(puzzleIcon); }, 1, "its icon wakes again");
  finger.Tap(*puzzleIcon);
  Until([&] { return puzzle->ActiveSelf(); }, 1, "the puzzle opens again");
  EXPECT_TRUE(Gone(P + "Piece1"));
  EXPECT_TRUE(Get(P + "Slot1")->GetComponent<engine::SpriteRenderer>()->Enabled());
  game.RunSeconds(1.2f);
  Place(P + "Piece3", P + "Slot3");
  Place(P + "Piece4", P + "Slot4");

  // 1 s later it closes by itself (0.7 s); 2 s after that the picture replaces the icon.
  double lastPiece = Now();
  double closed = Until([&] { return puzzle->LocalScale().x == 0.f; }, 3, "the finished puzzle vanishes");
  // The check runs 1 s after each piece; the third piece's check already finds all four.
  EXPECT_LT(closed - lastPiece, 1.0 + 0.7);
  double swapped = Until([&] { return Gone("PuzzlePopup"); }, 3, "icons swapped");
  EXPECT_NEAR(swapped - closed, 2.0, 0.05);
  EXPECT_TRUE(Gone("PuzzleIcon"));
  EXPECT_TRUE(Get("PuzzleDone")->ActiveSelf());

  // The colouring: each area fills in under the crayon and counts at its 78th step.
  auto* colourIcon = Get("ColourIcon");
  Until([&] { return Touchable(colourIcon); }, 1, "the colouring icon wakes");
  finger.Tap(*colourIcon);
  auto* colouring = Get("ColourPopup");
  Until([&] { return colouring->ActiveSelf(); }, 1, "the colouring opens");
  game.RunSeconds(1.2f);
  const std::string C = "ColourPopup/Root/";
  auto* crayon = Get(C + "Crayon");
  const engine::Vec2 tip = Get(C + "Crayon/Tip")->Position() - crayon->Position();
  finger.Press(*crayon);
  for (const char* area : {"Sun", "Roof", "Wall"}) {
    auto* a = Get(C + area);
    auto* sprite = a->GetComponent<engine::SpriteRenderer>();
    auto* collider = a->GetComponent<engine::Collider2D>();
    EXPECT_EQ(sprite->color.a, 0.f) << area << " starts transparent";
    const engine::Rect b = collider->Bounds();
    const engine::Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
    // Rub back and forth over the area until it takes no more contact.
    for (int stroke = 0; stroke < 60 && collider->Enabled(); ++stroke) {
      finger.MoveTo(centre - tip + engine::Vec2{stroke % 2 ? 0.15f : -0.15f, 0});
      finger.Hold(0.05f);
    }
    EXPECT_FALSE(collider->Enabled()) << area << " is coloured";
    EXPECT_GE(sprite->color.a, 1.f);
    EXPECT_GT(Get(C + area + "/Strokes")->GetComponent<game::ColourStrokes>()->Covered(), 0.f) << area << " shows the marks";
  }
  double coloured = Now();
  EXPECT_FALSE(crayon->GetComponent<engine::Collider2D>()->Enabled());  // home, done
  finger.Release();
  double shut = Until([&] { return colouring->LocalScale().x == 0.f; }, 3, "the colouring closes");
  EXPECT_NEAR(shut - coloured, 1.0 + 0.7, 0.1);

  // 2 s after the close the children fold their planes a second apart, throw them 4 s later.
  double folded = Until([&] { return Get("Justin/PlaneHeld")->ActiveSelf(); }, 5, "Justin folds his plane");
  EXPECT_NEAR(folded - shut, 2.0 + 2.0, 0.1);
  EXPECT_TRUE(Gone("Desk1/Sheet"));
  EXPECT_EQ(State(justin), 2);
  Until([&] { return Gone("Justin/PlaneHeld"); }, 5, "Justin throws");
  EXPECT_NEAR(Now() - folded, 4.0, 0.05);

  // After the last landing Molly asks to tidy up; the bin comes and the first plane wakes.
  Until([&] { return Get("Plane3")->ActiveSelf(); }, 8, "the last plane lands");
  Until([&] { return Get("MollyTalk2")->ActiveSelf(); }, 3, "the second speech");
  auto* bin = Get("Bin");
  Until([&] { return bin->ActiveSelf(); }, 12, "the bin comes in");
  for (int i = 1; i <= 3; ++i) {
    auto* plane = Get("Plane" + std::to_string(i));
    Until([&] { return Touchable(plane); }, 3, "a plane to tidy");
    if (i == 1) {  // dropped short it goes home and nothing counts
      const engine::Vec2 at = plane->Position();
      DropOn(*plane, engine::Vec2{0, 1.5f});
      game.RunSeconds(1.2f);
      EXPECT_NEAR((plane->Position() - at).Length(), 0.f, 1e-3);
      EXPECT_FALSE(Touchable(Get("Plane2")));
    }
    DropOn(*plane, *Get("Bin/Mouth"));
    double dropped = Now();
    double gulp = Until([&] { return State(bin) == 1; }, 2, "the bin gulps");
    EXPECT_NEAR(gulp - dropped, 1.5 - 0.1, 0.05);
    if (i < 3) {
      Until([&] { return State(bin) == 0; }, 2, "the bin rests");
      EXPECT_TRUE(Gone("Plane" + std::to_string(i)));
    }
  }

  // The bin slides away and is gone; 1 s after the last plane's second the finish popup opens.
  Until([&] { return Gone("Bin"); }, 3, "the bin leaves");
  Until([&] { return finish->ActiveSelf(); }, 3, "finish popup");
  game.RunSeconds(2);
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
