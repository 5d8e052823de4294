// The development drag playground, loaded from its file and played by the
// scripted finger: a drop on the tub is caught, celebrated, sent home, and the
// next item wakes.
#include <gtest/gtest.h>

#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/DrapItem.h"
#include "tests/support/TestGame.h"

namespace {

TEST(DragPlayground, DropOnTheTubHandsOverToTheNextItem) {
  testsupport::TestGame game;
  ASSERT_TRUE(game.LoadScene("dev/DragPlayground"));
  engine::ScriptedPointer finger(game.World());
  finger.Frames(1);
  auto* soap = game.Find("Soap");
  auto* teddy = game.Find("Teddy");
  ASSERT_TRUE(soap && teddy);
  EXPECT_FALSE(teddy->GetComponent<engine::Collider2D>()->Enabled()) << "waits inert";

  finger.Press(*soap);
  finger.MoveTo(*game.Find("Bathtub"));
  finger.Hold(0.1f);
  finger.Release();
  EXPECT_TRUE(game.Log().Contains("playground: caught Soap"));
  EXPECT_FALSE(soap->GetComponent<game::DrapItem>()->moving);

  finger.Hold(1.6f);
  EXPECT_LT(engine::Vec2::Distance(soap->LocalPosition(), {-3.0f, -1.4f}), 1e-3f);
  EXPECT_TRUE(teddy->GetComponent<engine::Collider2D>()->Enabled());
  EXPECT_EQ(teddy->GetComponent<engine::SpriteRenderer>()->color, engine::Color::White());
  EXPECT_TRUE(game.Find("Teddy/Hand")->ActiveSelf());
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
