// Rub-to-clean steps on small fixtures, touched through real trigger
// contacts: a rinse that ends once with its tip switched off, a tip that
// finishes where nothing is left to clear, pieces faded to their thresholds,
// foam laid and popped, and the rub hint's path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/BabyControl.h"
#include "game/interaction/ActionShowBubble.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/BubbleManager.h"
#include "game/interaction/CleanDautam.h"
#include "game/interaction/ClearBubble.h"
#include "game/interaction/CreatEffLongmay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/Nanmun.h"
#include "game/interaction/RubHint.h"
#include "game/interaction/SoapDestroy.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

// Shared stage for these tests: one game, its world, and small builders for pieces, tools and
// steps. The world reference is taken from the game, so the game has to stay declared above it,
// because members are initialised in the order they are declared.
struct RubFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::World& w = game.World();

  // The alpha is written straight to the sprite's colour, so a test can begin with a piece already
  // faded out (0) or still solid (1). The position is set after parenting and is meant as a world
  // point.
  engine::GameObject* Piece(const std::string& name, engine::Vec2 at, float alpha = 1.f,
                            engine::GameObject* parent = nullptr) {
    auto* o = w.CreateObject(name, parent);
    o->SetPosition(at);
    o->AddComponent<engine::SpriteRenderer>()->color.a = alpha;
    return o;
  }
  static engine::BoxCollider2D* Area(engine::GameObject* o, float side) {
    return &testsupport::AddBoxTrigger(*o, {side, side});
  }
  // A dragged tool at its home (its working tip is the test's).
  engine::GameObject* Tool(engine::Vec2 home) { return &testsupport::AddDraggable(w, "Tool", home, 0.3f).Object(); }
  // A step that waits to be woken. Its touch area is switched off here, so a later enabled
  // collider shows that something woke it, which is what Awake reads. A test that switched the
  // area on by itself would make that check meaningless.
  engine::GameObject* Step(const std::string& name) {
    auto* step = w.CreateObject(name);
    auto* area = Area(step, 0.5f);
    area->SetEnabled(false);
    step->AddComponent<game::ActiveToPlay>();
    return step;
  }
  static bool Awake(engine::GameObject* step) { return step->GetComponent<engine::Collider2D>()->Enabled(); }
  // The raw alpha, not clamped to 0. The rinse test counts on this, since it expects a clean piece
  // to sink below zero.
  static float Alpha(engine::GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->color.a; }
};

// Follows a rinse from first contact to its end with one group clean, one foamy and one empty. The
// tip sits half a unit ahead of the tool, so it starts at x = -2.5, well away from the body, which
// covers x 2 to 4.
TEST_F(RubFixture, RinseEndsOnceWhenEveryGroupIsCleanAndSwitchesTheTipOff) {
  auto* body = w.CreateObject("Body");
  body->SetPosition({3, 0});
  auto* bodyArea = Area(body, 2.f);
  auto* tool = Tool({-3, 0});
  auto* tip = w.CreateObject("Tip", tool);
  tip->SetLocalPosition({0.5f, 0});
  Area(tip, 0.3f);
  // One group already clean, one foamy, one without children.
  auto* cleanGroup = w.CreateObject("Clean");
  auto* gone = Piece("Bubble", {3, 0}, 0.f, cleanGroup);
  auto* foamGroup = w.CreateObject("Foam");
  auto* foam = Piece("Bubble", {3, 0}, 1.f, foamGroup);
  auto* emptyGroup = w.CreateObject("Empty");
  auto* water = w.CreateObject("Water");
  water->SetActive(false);
  auto* foamEff = w.CreateObject("FoamEff");
  // The id is kept because the rinse destroys this object. Looking the id up gives null
  // afterwards, while the pointer would dangle. The other tests do the same for whatever they
  // expect to vanish.
  const engine::ObjectId foamEffId = foamEff->Id();
  auto* next = Step("Next");
  std::vector<engine::Animator*> poses;
  auto* rinse = tip->AddComponent<game::ClearBubble>();
  for (int i = 0; i < 3; ++i) {
    auto* child = w.CreateObject("Child" + std::to_string(i));
    poses.push_back(child->AddComponent<engine::Animator>());
    child->AddComponent<game::BabyControl>();
    rinse->babycontrol.push_back(child);
  }
  rinse->parent = tool;
  rinse->Target = bodyArea;
  rinse->NextItem = next;
  // The order matters to the checks below, which use index 0 for the clean group and index 2 for
  // the empty one.
  rinse->bubbleManager = {cleanGroup->AddComponent<game::BubbleManager>(),
                          foamGroup->AddComponent<game::BubbleManager>(),
                          emptyGroup->AddComponent<game::BubbleManager>()};
  rinse->BubbleEff = {foamEff};
  rinse->grnuoc = water;
  game.RunFrames(1);
  EXPECT_EQ(rinse->bubbleManager[0]->NumberFindChil, 1);
  EXPECT_TRUE(rinse->bubbleManager[2]->CheckClean()) << "a group without children is clean at once";
  EXPECT_TRUE(rinse->bubbleManager[2]->CheckShow()) << "and shown at once";

  // Moves the tool without a finger. The tip lands at x = 2.5 + 0.5 = 3, the middle of the body.
  tool->SetPosition({2.5f, 0});  // the tip on the body
  game.RunSeconds(0.5f);
  ASSERT_TRUE(water->ActiveSelf()) << "the water runs while rinsing";
  // Each physics step: the foamy group fades twice, then once more in the check.
  const int steps = static_cast<int>(std::lround((1.f - Alpha(foam)) / 0.009f));
  EXPECT_GT(steps, 0);
  // The foamy piece loses 0.009 a step in three fades, so each fade takes 0.003 and the clean
  // piece, faded twice, loses 0.006. After 20 steps the foam would be at 0.82 and the clean piece
  // at -0.12. This holds only while the foam is still visible, so the check has to come before the
  // long run below.
  EXPECT_NEAR(Alpha(gone), -0.006f * static_cast<float>(steps), 1e-4f)
      << "the clean group is faded once per check, twice while the first fade says foamy";
  EXPECT_FALSE(Awake(next));

  // Fading from 1 to 0 at 0.009 a step takes 112 steps. The half second already spent and these
  // two seconds together have to cover them, with the hand-over after.
  game.RunSeconds(2.f);
  EXPECT_LE(Alpha(foam), 0.f);
  EXPECT_LE(Alpha(gone), 0.f) << "a clean group stays clean";
  EXPECT_FALSE(tip->GetComponent<engine::Collider2D>()->Enabled()) << "no contact after the end";
  EXPECT_TRUE(Awake(next));
  EXPECT_FALSE(water->ActiveSelf());
  EXPECT_EQ(w.Find(foamEffId), nullptr);
  for (auto* pose : poses) EXPECT_EQ(pose->GetInteger("state"), 1) << "everyone smiles";
  // Any fade after the end would lower this value further, so finding it unchanged a second later
  // shows that the rinse stopped for good.
  const float settled = Alpha(foam);
  game.RunSeconds(1.f);
  EXPECT_EQ(Alpha(foam), settled) << "the rinse ends once";
  EXPECT_LT(engine::Vec2::Distance(tool->LocalPosition(), {-3, 0}), 1e-3f) << "the tool is home";
  EXPECT_TRUE(game.Log().Errors().empty());
}

// With no piece in the world there is nothing to touch, so the end cannot wait for a contact. One
// frame has to wake the next step, remove the tip and switch the tool's touch area off.
TEST_F(RubFixture, TipFinishesOnItsFirstFrameWhenNoPieceIsThere) {
  auto* tool = Tool({-2, 0});
  auto* tip = w.CreateObject("Tip", tool);
  const engine::ObjectId tipId = tip->Id();
  Area(tip, 0.3f);
  auto* next = Step("Next");
  auto* clear = tip->AddComponent<game::CreatEffLongmay>();
  clear->Parent = tool;
  clear->NextItem = next->GetComponent<game::ActiveToPlay>();
  game.RunFrames(1);
  EXPECT_TRUE(Awake(next));
  EXPECT_EQ(w.Find(tipId), nullptr);
  EXPECT_FALSE(tool->GetComponent<engine::Collider2D>()->Enabled()) << "the tool is used";
}

// The tip starts four units from the pieces, so the first half second shows that it does not
// finish while a loose piece exists, even without contact.
TEST_F(RubFixture, TipClearsLoosePiecesAtFirstTouchThenFinishes) {
  auto* tool = Tool({-2, 0});
  auto* tip = w.CreateObject("Tip", tool);
  const engine::ObjectId tipId = tip->Id();
  Area(tip, 0.3f);
  auto* hair = Piece("Hair", {2, 0});
  hair->SetTag("longmay");
  Area(hair, 1.f);
  auto* loose = Piece("Longmayroi", {2, 0});
  const engine::ObjectId looseId = loose->Id();
  Area(loose, 0.3f);
  auto* next = Step("Next");
  auto* clear = tip->AddComponent<game::CreatEffLongmay>();
  clear->Parent = tool;
  clear->NextItem = next->GetComponent<game::ActiveToPlay>();
  clear->effParticles = {"effects/Sparkles"};
  game.RunSeconds(0.5f);
  EXPECT_FALSE(Awake(next)) << "a piece is left";

  tool->SetPosition({2, 0});
  // A handful of frames is enough for the contact, the removal of the loose piece and the finish
  // that follows from it.
  game.RunFrames(6);
  EXPECT_EQ(w.Find(looseId), nullptr);
  EXPECT_TRUE(Awake(next));
  EXPECT_EQ(w.Find(tipId), nullptr);
  EXPECT_TRUE(game.Log().Errors().empty());
}

// Runs the same contact for two kinds of piece and reads the alpha after every frame. It checks
// both sides of the threshold: the piece is still there above it and goes with the first fade that
// reaches it.
TEST(RubPieces, FadeByContactToTheirThresholds) {
  struct Case {
    const char* label;
    const char* name;
    float threshold;  // removed at this alpha or below
    float perStep;    // faded by this much each physics step of contact
  } cases[] = {
      {"a gel blob goes at half faded", "Dautam", 0.5f, 0.012f},
      {"a spot goes at 0.4", "Mun", 0.4f, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::TestGame local;
    engine::World& lw = local.World();
    auto* tool = &testsupport::AddDraggable(lw, "Tool", {-3, 0}).Object();
    auto* next = lw.CreateObject("Next");
    next->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
    auto* active = next->AddComponent<game::ActiveToPlay>();
    // The two tools keep the step to wake in different fields, and the second also needs to be
    // told which object is the tool, so each is wired in its own branch.
    if (std::string(c.name) == "Dautam") {
      tool->AddComponent<game::CleanDautam>()->Shower = active;
    } else {
      auto* squeeze = tool->AddComponent<game::Nanmun>();
      squeeze->Parent = tool;
      squeeze->nextItem = active;
    }
    auto* piece = lw.CreateObject(c.name);
    const engine::ObjectId pieceId = piece->Id();
    piece->SetPosition({2, 0});
    piece->AddComponent<engine::SpriteRenderer>();
    piece->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    local.RunFrames(2);
    tool->SetPosition({2, 0});
    // Count the physics steps of contact from the piece's alpha.
    float last = 1.f;
    int steps = 0;
    // The limit ends the loop if the piece never goes, and the assertion after it then fails. The
    // blob needs 42 fades of 0.012 and the spot about 60 of 0.01, both well under 200.
    while (lw.Find(pieceId) && steps < 200) {
      local.RunFrames(1);
      if (auto* o = lw.Find(pieceId)) {
        last = o->GetComponent<engine::SpriteRenderer>()->color.a;
      }
      ++steps;
    }
    ASSERT_EQ(lw.Find(pieceId), nullptr);
    EXPECT_GT(last, c.threshold) << "not removed before its threshold";
    // For the blob, 41 fades leave 0.508 and the next gives 0.496, so the last alpha seen minus
    // one fade must be at or under 0.5. This needs at most one fade per frame. The spot's fades
    // land right on 0.4, hence the small allowance for float rounding.
    EXPECT_LE(last - c.perStep, c.threshold + 1e-5f) << "removed at the first step that reaches it";
    local.RunSeconds(1.2f);
    EXPECT_TRUE(next->GetComponent<engine::Collider2D>()->Enabled()) << "the next step wakes";
    EXPECT_FALSE(tool->GetComponent<engine::Collider2D>()->Enabled()) << "the tool is used";
    EXPECT_TRUE(local.Log().Errors().empty());
  }
}

// A tag counts from 1 while the patches count from 0, so "1" shows patch 0 and "3" shows patch 2.
// With three patches "4" is one too far, "0" would mean index -1, and "x" is no number. A blob
// whose tag fits no patch must still be removed.
TEST(RubPieces, GelBlobShowsTheFoamItsTagNames) {
  struct Case {
    const char* tag;
    int shown;  // index into the patches, -1: none
  } cases[] = {{"1", 0}, {"3", 2}, {"4", -1}, {"0", -1}, {"x", -1}, {"", -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("tag \"") + c.tag + "\"");
    testsupport::TestGame local;
    engine::World& lw = local.World();
    auto* tool = lw.CreateObject("Gel");
    tool->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    auto* gel = tool->AddComponent<game::CleanDautam>();
    std::vector<engine::GameObject*> patches;
    for (int i = 0; i < 3; ++i) {
      patches.push_back(lw.CreateObject("Patch"));
      patches.back()->SetActive(false);
      gel->Bubbles.push_back(patches.back());
    }
    auto* blob = lw.CreateObject("Dautam");
    const engine::ObjectId blobId = blob->Id();
    blob->SetTag(c.tag);
    // Just above the blob's threshold of 0.5, so a single fade of 0.012 brings it to 0.498 and
    // removes it. Tool and blob are both left where they were created, so they overlap from the
    // start.
    blob->AddComponent<engine::SpriteRenderer>()->color.a = 0.51f;
    blob->AddComponent<engine::CircleCollider2D>()->isTrigger = true;
    local.RunSeconds(0.2f);
    EXPECT_EQ(lw.Find(blobId), nullptr);
    // No patch has index -1, so in those cases every patch is expected to stay hidden.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(patches[i]->ActiveSelf(), i == c.shown) << "patch " << i;
  }
}

// Calls the laying step's methods directly instead of through an animation, then pops the bubbles.
// The two scales are chosen so that one bubble has to shrink for a while and the other is already
// at the popping size.
TEST_F(RubFixture, FoamIsLaidInOrderAndPopsAtItsScale) {
  auto* step = w.CreateObject("Lather");
  const engine::ObjectId stepId = step->Id();
  auto* lay = step->AddComponent<game::ActionShowBubble>();
  std::vector<engine::GameObject*> bubbles;
  for (float scale : {1.f, 0.6f}) {
    auto* b = Piece("Bubble", {0, 0});
    b->SetLocalScale({scale, scale});
    b->SetActive(false);
    b->AddComponent<game::SoapDestroy>()->effDestroy = {"effects/Sparkles"};
    bubbles.push_back(b);
    lay->Bubbles.push_back(b);
  }
  const engine::ObjectId bubbleIds[] = {bubbles[0]->Id(), bubbles[1]->Id()};
  auto* shown = w.CreateObject("Shown");
  shown->SetActive(false);
  auto* next = Step("Next");
  lay->myItem = shown;
  lay->NextItem = next;

  lay->ShowBubble();
  EXPECT_TRUE(bubbles[0]->ActiveSelf());
  EXPECT_FALSE(bubbles[1]->ActiveSelf());
  lay->ShowBubble();
  EXPECT_TRUE(bubbles[1]->ActiveSelf());
  // One call more than there are bubbles. It has to be reported in the log rather than reach past
  // the end of the list.
  lay->ShowBubble();
  EXPECT_TRUE(game.Log().Contains("ShowBubble called past its 2 bubbles"));
  lay->Done_NoActive();
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_FALSE(Awake(next)) << "Done_NoActive does not wake the next step";
  game.RunFrames(1);
  EXPECT_EQ(w.Find(stepId), nullptr);

  for (auto* b : bubbles) b->GetComponent<game::SoapDestroy>()->IsDestroy = true;
  game.RunFrames(1);
  EXPECT_EQ(w.Find(bubbleIds[1]), nullptr) << "at 0.6 it pops on the first frame";
  // Asserted, not just expected, because the next line reads the bubble through its pointer.
  ASSERT_NE(w.Find(bubbleIds[0]), nullptr);
  EXPECT_NEAR(bubbles[0]->LocalScale().x, 0.997f, 1e-5f);
  // With the frame above this makes 134 frames of shrinking by 0.003: 133 would leave 0.601, still
  // too large, and 134 leave 0.598.
  game.RunFrames(133);  // 1 - 134 * 0.003 <= 0.6
  EXPECT_EQ(w.Find(bubbleIds[0]), nullptr);
}

TEST_F(RubFixture, RubHintRubsBackAndForthOverTheSurfaceCarryingTheTool) {
  auto* tool = Tool({-3, -1});
  tool->AddComponent<engine::SpriteRenderer>();
  auto* tip = w.CreateObject("Tip", tool);
  tip->SetLocalPosition({0, 0.5f});
  auto* hand = w.CreateObject("Hand", tool);
  hand->SetLocalPosition({0.4f, -0.4f});
  auto* face = w.CreateObject("Face");
  face->SetPosition({2, 1});
  Area(face, 2.f);
  auto* hint = hand->AddComponent<game::RubHint>();
  hint->tool = tool;
  hint->surface = face;
  hint->tip = tip;
  // Each row gives one more point than it has strokes, so the path has 1 + 2 * (3 + 1) = 9 points.
  // The face covers x 1 to 3 and y 0 to 2, which puts the tip's rows at y 1.5 and 0.5 and the
  // tool's at 1 and 0.
  hint->rows = 2;
  hint->strokes = 3;
  const std::vector<engine::Vec2> path = hint->RubPath();
  // The tool, then three strokes on the upper row (across, back, across) and
  // three on the lower one, starting where the upper ended; the tip (half a
  // unit above the tool) on the face's rows.
  const std::vector<engine::Vec2> expected{{-3, -1}, {1, 1}, {3, 1}, {1, 1}, {3, 1},
                                           {3, 0},   {1, 0}, {3, 0}, {1, 0}};
  ASSERT_EQ(path.size(), expected.size());
  for (std::size_t i = 0; i < path.size(); ++i)
    EXPECT_LT(engine::Vec2::Distance(path[i], expected[i]), 1e-4f) << "point " << i;

  // Finds the hand's first active child, or null. The test gives the hand no children, so an
  // active one can be taken for the copy of the tool. It is looked up afresh each time because the
  // copy comes and goes.
  auto toolPicture = [&]() -> engine::GameObject* {
    for (auto* child : hand->Children())
      if (child->ActiveSelf()) return child;
    return nullptr;
  };
  game.RunSeconds(0.1f);
  EXPECT_EQ(toolPicture(), nullptr) << "no copy of the tool while the hand rests on it";
  // The 0.1 seconds already run are taken off, so the hand is now 0.01 seconds past its rest and
  // its trip to the first stroke.
  game.RunSeconds(hint->restSeconds + hint->travelSeconds - 0.1f + 0.01f);
  EXPECT_LT(engine::Vec2::Distance(hand->Position(), engine::Vec2{1, 1.5f}), 0.05f)
      << "the fingertip starts the first stroke where the tip is to go";
  ASSERT_NE(toolPicture(), nullptr) << "the hand carries the tool";
  EXPECT_LT(engine::Vec2::Distance(toolPicture()->Position(), engine::Vec2{1, 1}), 0.05f) << "its tip under the finger";
  EXPECT_LT(toolPicture()->GetComponent<engine::SpriteRenderer>()->color.a, 1.f);
  game.RunSeconds(hint->strokeSeconds);
  EXPECT_LT(engine::Vec2::Distance(hand->Position(), engine::Vec2{3, 1.5f}), 0.05f) << "rubs across";
  game.RunSeconds(hint->strokeSeconds);
  EXPECT_LT(engine::Vec2::Distance(hand->Position(), engine::Vec2{1, 1.5f}), 0.05f) << "and back, on the same row";
  hand->SetActive(false);
  EXPECT_EQ(hand->LocalPosition(), (engine::Vec2{0.4f, -0.4f})) << "back at rest when switched off";
  hand->SetActive(true);
  game.RunFrames(1);
  EXPECT_EQ(toolPicture(), nullptr) << "and the trip starts over from the tool";
  // Without a surface there are no strokes to add, and the path shrinks to a single point. Code
  // that walks a path may read its front but cannot count on a second point.
  hint->surface = nullptr;
  EXPECT_EQ(hint->RubPath().size(), 1u);
}

// A rub tool let go on its surface rubs there by itself until its step takes
// it; let go elsewhere it goes home; taken again it follows the finger; never
// taken by its step it gives up and goes home.
TEST_F(RubFixture, RubToolDroppedOnItsSurfaceRubsByItself) {
  auto* tool = Tool({-3, -1});
  auto* hand = w.CreateObject("Hand", tool);
  auto* drag = tool->GetComponent<game::DrapItem>();
  drag->Help1 = hand;
  // The tool's sprite is drawn 5 higher while it is in use and returns to 0 at home, so the sprite
  // order checked below tells whether it was raised and lowered the same number of times.
  drag->layerDrapSub = 5;
  auto* sprite = tool->AddComponent<engine::SpriteRenderer>();
  auto* face = w.CreateObject("Face");
  face->SetPosition({2, 1});
  Area(face, 2.f);
  auto* hint = hand->AddComponent<game::RubHint>();
  hint->tool = tool;
  hint->surface = face;
  auto& finger = game.Pointer();

  // Elsewhere: home, as any drop.
  finger.Drag(*tool, engine::Vec2{-1, 2}, 0.2f);
  finger.Hold(1.1f);
  EXPECT_EQ(tool->Position(), (engine::Vec2{-3, -1}));
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(sprite->order, 0);

  // On the surface: it stays there and sweeps it, touchable, its hint off.
  finger.Drag(*tool, *face, 0.2f);
  // Both start beyond the far side of the face, so the first frame replaces them with a real
  // position.
  float left = 9, right = -9;
  for (int i = 0; i < 180; ++i) {
    finger.Frames(1);
    const engine::Vec2 at = tool->Position();
    // The corners of the face are about 1.41 from its centre, so any point on it passes and a tool
    // that strays or heads home fails.
    ASSERT_LT(engine::Vec2::Distance(at, face->Position()), 1.5f) << "frame " << i << ": it never leaves the face";
    left = std::min(left, at.x);
    right = std::max(right, at.x);
  }
  EXPECT_LT(left, 1.2f);
  EXPECT_GT(right, 2.8f) << "back and forth across the face";
  EXPECT_TRUE(drag->RubbingByItself());
  EXPECT_TRUE(tool->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_FALSE(hand->ActiveSelf());

  // Taken again: it follows the finger, and is raised once, not twice.
  finger.Press(*tool);
  EXPECT_FALSE(drag->RubbingByItself());
  // The tool never went home after the last drop, so it is still raised from then. Raising it
  // again on this press would give 10.
  EXPECT_EQ(sprite->order, 5);
  finger.MoveTo(engine::Vec2{-1, 2});
  finger.Frames(2);
  EXPECT_LT(engine::Vec2::Distance(tool->Position(), engine::Vec2{-1, 2}), 1e-3f);

  // Dropped again and never taken by a step: after its time it goes home.
  finger.MoveTo(*face);
  finger.Release();
  EXPECT_TRUE(drag->RubbingByItself());
  // The wait covers the whole time the tool rubs by itself, plus 1.2 seconds for the trip home.
  game.RunSeconds(game::RubDrop::kGiveUpSeconds + 1.2f);
  EXPECT_FALSE(drag->RubbingByItself());
  EXPECT_EQ(tool->Position(), (engine::Vec2{-3, -1}));
  EXPECT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(sprite->order, 0);

  // Dropped on it once more and taken by its step: it stops where it is.
  finger.Drag(*tool, *face, 0.2f);
  game.RunSeconds(0.5f);
  // Stands in for the step taking the tool in the middle of a sweep. Unlike giving up, this must
  // not send it home, so the position is read right after the call and compared half a second
  // later.
  drag->StopMove(true);
  const engine::Vec2 caught = tool->Position();
  game.RunSeconds(0.5f);
  EXPECT_EQ(tool->Position(), caught);
  EXPECT_FALSE(drag->RubbingByItself());
}

}  // namespace
