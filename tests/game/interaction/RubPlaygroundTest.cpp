// The rub playground, loaded from its file and played the way the rub hints
// show: the sponge wipes the mud off the tub to its last pixel, the foam is
// laid by its animation, the shower rinses it, the gel rubbed on the duck
// turns to foam that the running water pops. A replay finds the mud dirty
// again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/interaction/Paint.h"
#include "game/interaction/RubHint.h"
#include "tests/support/TestGame.h"

namespace {

bool TouchAreaOn(engine::GameObject* o) {
  auto* c = o->GetComponent<engine::Collider2D>();
  return c && c->Enabled();
}

// Presses on the tool and follows its hint's path (in short moves), pass after
// pass, until the tool is put away or `passes` run out; then lifts.
int RubAlongTheHint(engine::ScriptedPointer& finger, engine::GameObject* tool, const game::RubHint& hint, int passes) {
  const std::vector<engine::Vec2> path = hint.RubPath();
  finger.Press(path.front());
  engine::Vec2 at = path.front();
  int pass = 0;
  for (; pass < passes && TouchAreaOn(tool); ++pass)
    for (std::size_t i = 1; i < path.size() && TouchAreaOn(tool); ++i) {
      const engine::Vec2 to = path[i];
      const int steps = std::max(1, static_cast<int>(engine::Vec2::Distance(at, to) / 0.1f));
      for (int s = 1; s <= steps; ++s) finger.MoveTo(at + (to - at) * (static_cast<float>(s) / steps));
      at = to;
    }
  finger.Release();
  return pass;
}

TEST(RubPlayground, WipeLatherRinseAndAReplayStartsDirty) {
  const char* shots = std::getenv("TINYDAY_LEVEL_SHOTS");
  testsupport::TestGame game({.pixels = shots != nullptr});
  auto shot = [&](const char* name) {
    if (!shots) return;
    std::filesystem::create_directories(shots);
    game.Screenshot(std::filesystem::path(shots) / (std::string("RubPlayground-") + name + ".png"));
  };
  ASSERT_TRUE(game.LoadScene("dev/RubPlayground"));
  engine::ScriptedPointer finger(game.World());
  finger.Frames(1);
  shot("1-start");
  auto* sponge = game.Find("Sponge");
  auto* shower = game.Find("Shower");
  auto* gel = game.Find("Gel");
  auto* mud = game.Find("Tub/Mud")->GetComponent<game::Paint>();
  ASSERT_TRUE(sponge && shower && gel && mud);
  const int dirty = mud->CountPixels;
  ASSERT_GT(dirty, 10000);
  EXPECT_EQ(mud->CheckPixel(), 100.f);
  EXPECT_TRUE(game.Find("Sponge/Hand")->ActiveSelf()) << "the rub is hinted";

  const int passes = RubAlongTheHint(finger, sponge, *game.Find("Sponge/Hand")->GetComponent<game::RubHint>(), 4);
  EXPECT_LE(passes, 2) << "one sweep along the hint nearly cleans it";
  EXPECT_FALSE(TouchAreaOn(sponge)) << "the wipe is done";
  EXPECT_EQ(mud->CheckPixel(), 0.f);
  EXPECT_EQ(game::Paint::CountedPixels(*mud->texture), 0);
  shot("2-wiped");

  ASSERT_TRUE(game.RunUntil([&] { return TouchAreaOn(shower); }, 4.f)) << "the foam is laid, then the shower wakes";
  for (const char* b : {"Tub/Foam/B1", "Tub/Foam/B2", "Tub/Foam/B3"}) EXPECT_TRUE(game.Find(b)->ActiveSelf()) << b;
  EXPECT_EQ(game.Find("Tub/Lather"), nullptr);
  EXPECT_TRUE(game.Find("Shower/Hand")->ActiveSelf());
  shot("3-foam");

  RubAlongTheHint(finger, shower, *game.Find("Shower/Hand")->GetComponent<game::RubHint>(), 20);
  ASSERT_TRUE(game.RunUntil([&] { return TouchAreaOn(gel); }, 3.f)) << "the rinse wakes the gel";
  EXPECT_LE(game.Find("Tub/Foam/B2")->GetComponent<engine::SpriteRenderer>()->color.a, 0.f);
  EXPECT_FALSE(game.Find("Shower/Tip/Water")->ActiveSelf()) << "the water stops with the finger";
  shot("4-rinsed");

  RubAlongTheHint(finger, gel, *game.Find("Gel/Hand")->GetComponent<game::RubHint>(), 20);
  EXPECT_FALSE(TouchAreaOn(gel)) << "no gel blob is left";
  EXPECT_TRUE(game.Find("Duck/Foam1")->ActiveSelf() && game.Find("Duck/Foam2")->ActiveSelf()) << "each blob's foam";
  ASSERT_NE(game.Find("AutoRinse"), nullptr);
  EXPECT_TRUE(game.Find("AutoRinse")->ActiveSelf()) << "the water runs by itself";
  shot("5-gel");
  ASSERT_TRUE(game.RunUntil([&] { return !game.Find("AutoRinse"); }, 4.f)) << "the automatic rinse ends";
  EXPECT_EQ(game.Find("Duck/Foam1"), nullptr);
  EXPECT_EQ(game.Find("Duck/Foam2"), nullptr);
  shot("6-clean");

  ASSERT_TRUE(game.LoadScene("dev/RubPlayground"));
  game.RunFrames(1);
  auto* again = game.Find("Tub/Mud")->GetComponent<game::Paint>();
  EXPECT_EQ(again->CountPixels, dirty) << "the replay's mask is a fresh copy of the image";
  EXPECT_EQ(again->CheckPixel(), 100.f);
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
