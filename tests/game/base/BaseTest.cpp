// The base layer: the paused check, the guarded callback and the key catalogue.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "game/base/Guarded.h"
#include "game/base/Paused.h"
#include "game/base/Settings.h"
#include "tests/support/TestGame.h"

namespace {

// A component with no behaviour of its own: the tests need only something attached to a world that
// can be paused, guarded and destroyed.
class Counter : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<Counter>&) {}
};

struct BaseFixture : ::testing::Test {
  testsupport::TestGame game;
  void SetUp() override { engine::Registry::Register<Counter>("BaseTestCounter"); }
};

TEST_F(BaseFixture, PausedFollowsTheGameClockOfTheComponentsWorld) {
  auto* counter = game.World().CreateObject("C")->AddComponent<Counter>();
  EXPECT_FALSE(game::GamePaused(*counter));
  game.World().Time().timeScale = 0;
  EXPECT_TRUE(game::GamePaused(*counter));
}

// The component alone is destroyed and its object stays, so the last check shows that the guard
// follows the component's life, not the object's. The count stands at 1 after the first call and
// must not move in either later one.
TEST_F(BaseFixture, GuardedCallsOnlyWhileTheComponentIsThere) {
  engine::GameObject* object = game.World().CreateObject("C");
  auto* counter = object->AddComponent<Counter>();
  int calls = 0;
  std::function<void()> bump = game::Guarded(*counter, [&calls](Counter&) { ++calls; });
  bump();
  EXPECT_EQ(calls, 1);
  game.World().Destroy(counter);
  bump();  // removed but not yet flushed: already skipped
  game.RunFrames(1);
  bump();  // gone: its id reads null
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(object->IsDestroyed());
}

TEST(BaseTest, KeyCatalogueSpellsThePersistedNames) {
  EXPECT_EQ(game::keys::UnlockLevel(10), "UnlockLevel10");
  EXPECT_EQ(game::keys::Reward("Hair", 2), "RewardHair_2");
  EXPECT_EQ(game::keys::SceneRemoteIsLocalLoad("Play9"), "SetSceneRemoteIsLocalLoad" "Play9");
  testsupport::TestGame game;
  EXPECT_TRUE(game::SoundAllowed());
  // The stored flag reads backwards: 1 means the sound is off, and a fresh store without the key
  // allows sound.
  game::Settings().SetInt(game::keys::IsSound, 1);
  EXPECT_FALSE(game::SoundAllowed());
}

}  // namespace
