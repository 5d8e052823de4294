// Hint hands stay whole inside the view: a drag hand carried to a target in a
// corner, a rub hand over a surface at the edge, tap and hold hands beside
// things near the edges, while their pictures bob. A hand well inside the
// view is never moved.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/HoldHint.h"
#include "game/interaction/RubHint.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

struct HintsInView : ::testing::Test {
  testsupport::TestGame game;
  engine::World& w = game.World();

  void SetUp() override {
    testsupport::AddMainCamera(w);
  }

  engine::GameObject* Thing(const char* name, engine::Vec2 at) {
    auto* o = w.CreateObject(name);
    o->SetPosition(at);
    o->AddComponent<engine::SpriteRenderer>()->SetSprite("props/soap");
    o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    return o;
  }
  // A hand below and right of its thing, as the scenes place them, with the
  // pointing picture as its child (the child an animation bobs).
  engine::GameObject* Hand(engine::GameObject* thing) {
    auto* hand = w.CreateObject("Hand", thing);
    hand->SetLocalPosition({0.45f, -0.55f});
    auto* picture = w.CreateObject("Picture", hand);
    picture->AddComponent<engine::SpriteRenderer>()->SetSprite("ui/hand_point");
    return hand;
  }
  // The drawn rectangle of the hand's picture, world units.
  engine::Rect Drawn(engine::GameObject* hand) {
    auto* picture = hand->FindChild("Picture");
    auto* sprite = picture->GetComponent<engine::SpriteRenderer>();
    engine::Vec2 size = sprite->DrawSize(), scale = picture->LossyScale(), at = picture->Position();
    engine::Vec2 s{size.x * scale.x, size.y * scale.y};
    return {at.x - sprite->pivot.x * s.x, at.y - sprite->pivot.y * s.y, s.x, s.y};
  }
  // Runs `seconds`, bobbing the picture as the hint animation does, and
  // fails at the first frame the picture leaves the 10 x 6 view. Returns the
  // farthest right the hand went.
  float ExpectWholeFor(engine::GameObject* hand, float seconds) {
    auto* picture = hand->FindChild("Picture");
    float farthest = hand->Position().x;
    for (float t = 0; t < seconds; t += testsupport::TestGame::frameSeconds) {
      float bob = 0.5f - 0.5f * std::cos(t * 6.2832f);
      picture->SetLocalPosition({0.12f * bob, -0.15f * bob});
      game.RunFrames(1);
      engine::Rect r = Drawn(hand);
      EXPECT_TRUE(r.x >= -5 && r.x + r.w <= 5 && r.y >= -3 && r.y + r.h <= 3)
          << "at " << t << " s the hand is drawn over x " << r.x << ".." << r.x + r.w << ", y " << r.y << ".."
          << r.y + r.h;
      if (::testing::Test::HasFailure()) break;
      farthest = std::max(farthest, hand->Position().x);
    }
    return farthest;
  }
};

TEST_F(HintsInView, EveryKindOfHandStaysWholeInsideTheViewNearItsEdges) {
  // Drag: from the middle to a bin in the bottom-right corner.
  auto* bin = Thing("Bin", {4.5f, -2.6f});
  auto* plane = Thing("Plane", {-1, 0});
  auto* dragHand = Hand(plane);
  dragHand->AddComponent<game::DragHint>()->target = bin;
  // Rub: a tool, and a surface at the right edge.
  auto* towel = Thing("Towel", {-3, 1.5f});
  auto* child = Thing("Child", {4.6f, 0.5f});
  auto* rubHand = Hand(towel);
  auto* rub = rubHand->AddComponent<game::RubHint>();
  rub->tool = towel;
  rub->surface = child;
  // Tap: beside a button on the bottom edge.
  auto* button = Thing("Button", {0, -2.7f});
  auto* tapHand = Hand(button);
  tapHand->SetActive(false);
  button->AddComponent<game::ActiveToPlay>()->Help = tapHand;
  // Hold: beside a child standing at the right edge.
  auto* bella = Thing("Bella", {4.7f, -1.8f});
  auto* holdHand = Hand(bella);
  holdHand->SetActive(false);
  holdHand->AddComponent<game::HoldHint>()->seconds = 4;
  bella->AddComponent<game::ActiveToPlay>()->Help = holdHand;
  game.RunFrames(1);
  button->GetComponent<game::ActiveToPlay>()->Active();
  bella->GetComponent<game::ActiveToPlay>()->Active();

  for (auto* hand : {dragHand, rubHand, tapHand, holdHand}) {
    SCOPED_TRACE(hand->Parent()->Name());
    // More than a whole trip of the drag and rub hands.
    float farthest = ExpectWholeFor(hand, 4.5f);
    if (hand == dragHand) {
      EXPECT_GT(farthest, bin->Position().x - 0.3f) << "the drag hand still goes to the bin";
    }
  }
}

TEST_F(HintsInView, AHandWellInsideTheViewIsLeftWhereItIs) {
  auto* cup = Thing("Cup", {0, 0});
  auto* hand = Hand(cup);
  hand->SetActive(false);
  cup->AddComponent<game::ActiveToPlay>()->Help = hand;
  game.RunFrames(1);
  cup->GetComponent<game::ActiveToPlay>()->Active();
  ExpectWholeFor(hand, 1);
  EXPECT_NEAR((hand->LocalPosition() - engine::Vec2{0.45f, -0.55f}).Length(), 0.f, 1e-5f);

  // A thing still outside the view (on its way in) keeps its hand beside it.
  cup->SetPosition({7, 0});
  game.RunFrames(2);
  EXPECT_NEAR((hand->LocalPosition() - engine::Vec2{0.45f, -0.55f}).Length(), 0.f, 1e-5f);
}

}  // namespace
