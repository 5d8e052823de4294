// Level 3 from its real scene file to the finish popup, by scripted touches:
// Molly's speech and the walk to the desks, the picture puzzle (a wrong slot
// refused, closed early and reopened), the drawing coloured to completion, the
// paper planes folded and thrown, and every plane put in the bin.
#include <array>
#include <optional>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/minigames/ColourStrokes.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level3 : testsupport::LevelFixture {
  Level3() : LevelFixture(3) {}

  bool Gone(const std::string& path) const { return !Exists(path); }
  static float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }
  static bool Shows(engine::GameObject& o) { return o.GetComponent<engine::SpriteRenderer>()->Enabled(); }
  bool AtDesk(engine::GameObject& child, const char* seat) {
    return Distance(child.LocalPosition(), Get(seat).LocalPosition()) < 1e-3f;
  }
  // Picks `piece` up and puts it straight down on `target` (no path across other slots).
  void DropOn(engine::GameObject& piece, engine::PointerTarget target) {
    Press(piece);
    MoveTo(target);
    Hold(0.1f);  // contacts come from the next physics steps
    Release();
  }
  void Place(const std::string& piece, const std::string& slot) {
    auto& p = Get(piece);
    Step(piece + " can be picked up", [&] { return Touchable(p); }, 3);
    DropOn(p, Get(slot));
    EXPECT_TRUE(Gone(piece)) << piece;
    EXPECT_TRUE(Shows(Get(slot))) << slot << " shows the piece";
  }
};

TEST_F(Level3, PlaysTheClassroomToTheFinishPopup) {
  auto& justin = Get("Justin");
  auto& ivy = Get("Ivy");
  auto& bella = Get("Bella");

  // Molly speaks, then the children walk to their desks a second apart, then she comes in.
  Step("Molly's first speech", [&] { return Get("MollyTalk1").ActiveSelf(); }, 0.1f);
  double walk = Step("the first speech ends", [&] { return Gone("MollyTalk1"); }, 12);
  EXPECT_NEAR(Step("Justin at his desk", [&] { return AtDesk(justin, "Seat1"); }, 4) - walk, 2.5, 0.05);
  EXPECT_NEAR(Step("Molly comes in", [&] { return Get("Molly").ActiveSelf(); }, 2) - walk, 3.0, 0.05);
  EXPECT_NEAR(Step("Ivy at her desk", [&] { return AtDesk(ivy, "Seat2"); }, 2) - walk, 3.5, 0.05);
  EXPECT_NEAR(Step("Bella at her desk", [&] { return AtDesk(bella, "Seat3"); }, 2) - walk, 4.5, 0.05);

  // A tapped child smiles and the chain goes on.
  Tap(ivy);
  EXPECT_EQ(State(ivy), 1);

  // The picture puzzle: a piece on another slot goes home; two pieces, an early close.
  const std::string P = "PuzzlePopup/Root/";
  auto& puzzleIcon = Get("PuzzleIcon");
  auto& puzzle = Get("PuzzlePopup");
  Step("the puzzle icon wakes", [&] { return Touchable(puzzleIcon); }, 3);
  Tap(puzzleIcon);
  Step("the puzzle opens", [&] { return puzzle.ActiveSelf(); }, 1);
  Hold(1.2f);
  auto& piece1 = Get(P + "Piece1");
  const engine::Vec2 home = piece1.Position();
  DropOn(piece1, Get(P + "Slot2"));
  Hold(1.2f);
  EXPECT_NEAR(Distance(piece1.Position(), home), 0.f, 1e-3);
  EXPECT_TRUE(Touchable(Get(P + "Slot2")));
  Place(P + "Piece1", P + "Slot1");
  Place(P + "Piece2", P + "Slot2");
  Tap(Get(P + "Close"));
  Step("the puzzle hides", [&] { return !puzzle.ActiveSelf(); }, 2);
  Step("its icon wakes again", [&] { return Touchable(puzzleIcon); }, 1);
  Tap(puzzleIcon);
  Step("the puzzle opens again", [&] { return puzzle.ActiveSelf(); }, 1);
  EXPECT_TRUE(Gone(P + "Piece1"));
  EXPECT_TRUE(Shows(Get(P + "Slot1")));
  Hold(1.2f);
  Place(P + "Piece3", P + "Slot3");
  Place(P + "Piece4", P + "Slot4");

  // It closes by itself (the check 1 s after a piece, then 0.7 s of shrinking; the
  // third piece's check already finds all four); 2 s later the picture replaces the icon.
  double lastPiece = Now();
  EXPECT_LT(Step("the finished puzzle vanishes", [&] { return puzzle.LocalScale().x == 0.f; }, 3) - lastPiece, 1.7);
  EXPECT_NEAR(Step("icons swapped", [&] { return Gone("PuzzlePopup"); }, 3) - At("the finished puzzle vanishes"), 2.0,
              0.05);
  EXPECT_TRUE(Gone("PuzzleIcon"));
  EXPECT_TRUE(Get("PuzzleDone").ActiveSelf());

  // The colouring: each area fills in under the crayon and counts at its 78th step.
  auto& colourIcon = Get("ColourIcon");
  auto& colouring = Get("ColourPopup");
  Step("the colouring icon wakes", [&] { return Touchable(colourIcon); }, 1);
  Tap(colourIcon);
  Step("the colouring opens", [&] { return colouring.ActiveSelf(); }, 1);
  Hold(1.2f);
  const std::string C = "ColourPopup/Root/";
  auto& crayon = Get(C + "Crayon");
  const engine::Vec2 tip = Get(C + "Crayon/Tip").Position() - crayon.Position();
  Press(crayon);
  // The tip held on the eaves, touching the roof and the walls at once: one
  // of them colours, the one whose colour the crayon shows, never both.
  auto* roofArea = Get(C + "Roof").GetComponent<engine::Collider2D>();
  auto* wallArea = Get(C + "Wall").GetComponent<engine::Collider2D>();
  const float reach = 0.1f;  // inside the tip's own radius (0.15)
  std::optional<engine::Vec2> eaves;
  const engine::Rect wb = wallArea->Bounds();
  for (float y = wb.y; y <= wb.y + wb.h + 0.5f && !eaves; y += 0.02f)
    for (float x = wb.x; x <= wb.x + wb.w && !eaves; x += 0.02f)
      if (roofArea->OverlapPoint({x, y + reach}) && wallArea->OverlapPoint({x, y - reach})) eaves = engine::Vec2{x, y};
  ASSERT_TRUE(eaves) << "the roof's and the walls' areas meet";
  MoveTo(*eaves - tip);
  Hold(0.3f);
  const float roofAlpha = Get(C + "Roof").GetComponent<engine::SpriteRenderer>()->color.a;
  const float wallAlpha = Get(C + "Wall").GetComponent<engine::SpriteRenderer>()->color.a;
  EXPECT_TRUE((roofAlpha > 0) != (wallAlpha > 0)) << "roof " << roofAlpha << ", walls " << wallAlpha;
  const std::string eavesArea = roofAlpha > 0 ? "Roof" : "Wall";
  const engine::Color held = crayon.GetComponent<engine::SpriteRenderer>()->color;
  const engine::Color going = Get(C + eavesArea + "/Strokes").GetComponent<game::ColourStrokes>()->crayonColour;
  EXPECT_EQ((std::array{held.r, held.g, held.b}), (std::array{going.r, going.g, going.b})) << eavesArea;
  for (const char* area : {"Sun", "Roof", "Wall"}) {
    auto& a = Get(C + area);
    auto* sprite = a.GetComponent<engine::SpriteRenderer>();
    auto* collider = a.GetComponent<engine::Collider2D>();
    if (area != eavesArea) {
      EXPECT_EQ(sprite->color.a, 0.f) << area << " starts transparent";
    }
    const engine::Rect b = collider->Bounds();
    const engine::Vec2 centre{b.x + b.w / 2, b.y + b.h / 2};
    auto* marks = Get(C + area + "/Strokes").GetComponent<game::ColourStrokes>();
    // Rub back and forth over the area until it takes no more contact; the
    // crayon's marks show where it has been long before the area is full.
    for (int stroke = 0; stroke < 60 && collider->Enabled(); ++stroke) {
      MoveTo(centre - tip + engine::Vec2{stroke % 2 ? 0.15f : -0.15f, 0});
      Hold(0.05f);
      if (stroke == 4) {
        Step(std::string("the crayon marks the ") + area, [&] { return marks->Covered() > 0; }, 0.1f);
        EXPECT_LT(sprite->color.a, 1.f);
        // What the child holds is the colour that appears: the (white) crayon's
        // tint against a mark's own pixel.
        const engine::Color held = crayon.GetComponent<engine::SpriteRenderer>()->color;
        const auto& px = marks->GetComponent<engine::SpriteRenderer>()->sprite.Readable()->Rgba();
        std::size_t shown = 3;
        while (shown < px.size() && px[shown] == 0) shown += 4;
        ASSERT_LT(shown, px.size());
        EXPECT_NEAR(held.r, px[shown - 3] / 255.f, 0.03f) << area;
        EXPECT_NEAR(held.g, px[shown - 2] / 255.f, 0.03f) << area;
        EXPECT_NEAR(held.b, px[shown - 1] / 255.f, 0.03f) << area;
      }
    }
    EXPECT_FALSE(collider->Enabled()) << area << " is coloured";
    EXPECT_GE(sprite->color.a, 1.f);
    EXPECT_GT(marks->Covered(), 0.f) << area << " shows marks";
  }
  double coloured = Now();
  EXPECT_FALSE(crayon.GetComponent<engine::Collider2D>()->Enabled());  // home, done
  Release();
  EXPECT_NEAR(Step("the colouring closes", [&] { return colouring.LocalScale().x == 0.f; }, 3) - coloured, 1.0 + 0.7,
              0.1);

  // 2 s after the close the children fold their planes a second apart, 2 s later
  // still; each throws 4 s after folding.
  EXPECT_NEAR(Step("Justin folds his plane", [&] { return Get("Justin/PlaneHeld").ActiveSelf(); }, 5) -
                  At("the colouring closes"),
              2.0 + 2.0, 0.1);
  EXPECT_TRUE(Gone("Desk1/Sheet"));
  EXPECT_EQ(State(justin), 2);
  EXPECT_NEAR(Step("Justin throws", [&] { return Gone("Justin/PlaneHeld"); }, 5) - At("Justin folds his plane"), 4.0,
              0.05);

  // After the last landing Molly asks to tidy up; the bin comes and the first plane wakes.
  Step("the last plane lands", [&] { return Get("Plane3").ActiveSelf(); }, 8);
  EXPECT_NEAR(Step("the second speech", [&] { return Get("MollyTalk2").ActiveSelf(); }, 3) - At("the last plane lands"),
              2.0, 0.05);
  auto& bin = Get("Bin");
  Step("the bin comes in", [&] { return bin.ActiveSelf(); }, 12);
  for (int i = 1; i <= 3; ++i) {
    const std::string n = std::to_string(i);
    auto& plane = Get("Plane" + n);
    Step("plane " + n + " wakes", [&] { return Touchable(plane); }, 3);
    if (i == 1) {  // dropped short it goes home and nothing counts
      const engine::Vec2 at = plane.Position();
      DropOn(plane, engine::Vec2{0, 1.5f});
      Hold(1.2f);
      EXPECT_NEAR(Distance(plane.Position(), at), 0.f, 1e-3);
      EXPECT_FALSE(Touchable(Get("Plane2")));
    }
    DropOn(plane, Get("Bin/Mouth"));
    double dropped = Now();
    EXPECT_NEAR(Step("the bin gulps plane " + n, [&] { return State(bin) == 1; }, 2) - dropped, 1.5 - 0.1, 0.05);
    if (i < 3) {
      EXPECT_NEAR(Step("the bin rests after plane " + n, [&] { return State(bin) == 0; }, 2) -
                      At("the bin gulps plane " + n),
                  1.0, 0.05);
      EXPECT_TRUE(Gone("Plane" + n));
    }
  }

  // The bin slides away and is gone; 1 s after the last plane's second the finish popup opens.
  Step("the bin leaves", [&] { return Gone("Bin"); }, 3);
  EXPECT_NEAR(FinishPopupShows(3) - At("the bin gulps plane 3"), 2.0, 0.05);
  Hold(2.f);
}

}  // namespace
