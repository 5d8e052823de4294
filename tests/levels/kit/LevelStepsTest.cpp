// The level kit's step helpers, the spoken prompt of a waiting step and the
// drag hint that shows the way, on small scenes of their own.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "game/base/Settings.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/kit/StepPrompt.h"
#include "tests/support/TestGame.h"

namespace {

// Runs the step helpers, StepPrompt and DragHint on objects built by hand in an otherwise bare
// TestGame, without loading a level scene. Each test sets up its objects, advances simulated time
// with RunSeconds or RunFrames, and reads counters, audio sources, colliders or positions. Timed
// checks sit a little before and after the moment a change is due. As in the shell, a stored
// IsSound of 1 means sound is off.
struct KitFixture : ::testing::Test {
  testsupport::TestGame game;
  // Bound to the game declared above it; members are initialised in declaration order, so the two
  // must not be swapped.
  engine::World& world = game.World();

  engine::GameObject* Touchable(const char* name, engine::Vec2 at) {
    engine::GameObject* o = world.CreateObject(name);
    o->SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    return o;
  }
};

TEST_F(KitFixture, ThePromptSpeaksWhenTheStepWaitsRepeatsAndStopsAtTheChildsTouch) {
  engine::GameObject* item = Touchable("Item", {0, 0});
  auto* collider = item->GetComponent<engine::Collider2D>();
  collider->SetEnabled(false);
  auto* source = item->AddComponent<engine::AudioSource>();
  auto* prompt = item->AddComponent<game::StepPrompt>();
  prompt->prompt = engine::AudioClip("voice/bella/paper");
  prompt->delay = 0.5f;
  prompt->repeatSeconds = 4.f;

  game.RunSeconds(2);
  EXPECT_EQ(prompt->TimesSpoken(), 0) << "an inert step says nothing";
  collider->SetEnabled(true);  // the step before hands over
  // The delay of 0.5 s counts from the collider's waking, not from the prompt's creation: silent
  // at 0.4 s, spoken by 0.6 s. The repeat is due 4 s after the first, at about 4.5 s, and the
  // check comes at 4.7 s.
  game.RunSeconds(0.4f);
  EXPECT_EQ(prompt->TimesSpoken(), 0);
  game.RunSeconds(0.2f);
  EXPECT_EQ(prompt->TimesSpoken(), 1);
  EXPECT_TRUE(source->IsPlaying());
  game.RunSeconds(4.1f);
  EXPECT_EQ(prompt->TimesSpoken(), 2) << "the child has not answered: again";

  game.Pointer().Tap(*item);
  // Room for two more repeats at 4 s apart, so an unchanged count means the tap ended them.
  game.RunSeconds(10);
  EXPECT_EQ(prompt->TimesSpoken(), 2) << "the child answered";

  collider->SetEnabled(false);  // a wrong drop: the item goes home...
  // This frame gives the prompt an update with the collider off. The re-enabled item then counts
  // its 0.5 s anew.
  game.RunFrames(1);
  collider->SetEnabled(true);  // ...and waits again
  game.RunSeconds(0.6f);
  EXPECT_EQ(prompt->TimesSpoken(), 3);
}

TEST_F(KitFixture, WithSoundOffThePromptKeepsItsTimesButIsSilent) {
  game::Settings().SetInt(game::keys::IsSound, 1);
  engine::GameObject* item = Touchable("Item", {0, 0});
  auto* source = item->AddComponent<engine::AudioSource>();
  auto* prompt = item->AddComponent<game::StepPrompt>();
  prompt->prompt = engine::AudioClip("voice/bella/paper");
  game.RunSeconds(1);
  // TimesSpoken counts the prompts that fall due, heard or not; only the source shows the silence.
  EXPECT_EQ(prompt->TimesSpoken(), 1);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(KitFixture, LoopsObeyTheSoundRule) {
  engine::GameObject* tap = world.CreateObject("Tap");
  auto* source = tap->AddComponent<engine::AudioSource>();
  game::StartLoop(*tap, engine::AudioClip("sfx/water"));
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->loop);
  // Stopped before sound is turned off, so the last check tests whether StartLoop starts a loop,
  // not whether a running one is cut.
  game::StopLoop(*tap);
  EXPECT_FALSE(source->IsPlaying());
  game::Settings().SetInt(game::keys::IsSound, 1);
  game::StartLoop(*tap, engine::AudioClip("sfx/water"));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(KitFixture, ATimedStepRunsOnTheGameClockAndEndsWithItsOwner) {
  engine::GameObject* owner = world.CreateObject("Owner");
  auto* component = owner->AddComponent<engine::AudioSource>();
  int ran = 0;
  game::AfterSeconds(*component, 1.f, [&ran] { ++ran; });
  world.Time().timeScale = 0;
  // Two seconds of frames pass but no game time, so the 1 s step still has its full wait ahead and
  // runs within the 1.1 s after the pause.
  game.RunSeconds(2);
  EXPECT_EQ(ran, 0) << "the pause holds the step";
  world.Time().timeScale = 1;
  game.RunSeconds(1.1f);
  EXPECT_EQ(ran, 1);
  game::AfterSeconds(*component, 1.f, [&ran] { ++ran; });
  // Destroyed while the second step is still pending; the count staying at 1 shows that the step
  // went with its owner.
  world.Destroy(owner);
  game.RunSeconds(2);
  EXPECT_EQ(ran, 1);
}

TEST_F(KitFixture, ActivateNextWakesTheStepAndSkipsWhatIsGone) {
  engine::GameObject* next = Touchable("Next", {0, 0});
  next->GetComponent<engine::Collider2D>()->SetEnabled(false);
  next->AddComponent<game::ActiveToPlay>();
  game::ActivateNext(next);
  EXPECT_TRUE(next->GetComponent<engine::Collider2D>()->Enabled());
  // Taken while the object still exists. The raw pointer must not be used after the destruction,
  // whereas the reference can be asked whether its object is gone.
  engine::ObjectRef gone(next);
  world.Destroy(next);
  game.RunFrames(1);
  game::ActivateNext(gone);  // nothing, no crash
  game::ActivateNext(nullptr);
}

TEST_F(KitFixture, TheDragHintTravelsFromTheItemToItsTargetAndStartsOver) {
  engine::GameObject* item = Touchable("Item", {-3, 0});
  engine::GameObject* target = Touchable("Target", {3, 1});
  engine::GameObject* hint = world.CreateObject("Hint", item);
  hint->SetLocalPosition({0.5f, -0.5f});
  // Inactive while the component is added and filled in, so the hint's first round starts with its
  // target and times already set.
  hint->SetActive(false);
  auto* drag = hint->AddComponent<game::DragHint>();
  drag->target = target;
  drag->restSeconds = 0.5f;
  drag->travelSeconds = 1.f;
  drag->arriveSeconds = 0.5f;

  hint->SetActive(true);
  // One round lasts 0.5 + 1 + 0.5 = 2 s. The checks fall at 0.4 s (resting), 1.6 s (arrived) and
  // 2.1 s (resting again). The hint keeps its offset of (0.5, -0.5): from the item at (-3, 0) it
  // starts at x = -2.5, and at the target (3, 1) it stands at (3.5, 0.5).
  game.RunSeconds(0.4f);
  EXPECT_NEAR(hint->Position().x, -2.5f, 1e-3) << "resting beside the item first";
  game.RunSeconds(1.2f);
  EXPECT_NEAR(hint->Position().x, 3.5f, 1e-3) << "arrived: beside the target as it was beside the item";
  EXPECT_NEAR(hint->Position().y, 0.5f, 1e-3);
  game.RunSeconds(0.5f);
  EXPECT_LT(hint->Position().x, 0.f) << "and back to start over";

  game.RunSeconds(0.8f);  // on its way
  hint->SetActive(false);  // the child picks the item up
  // Switched off in mid-travel, the hint must be back at its exact starting offset, or its next
  // showing would begin from the wrong place.
  EXPECT_EQ(hint->LocalPosition(), (engine::Vec2{0.5f, -0.5f}));
}

}  // namespace
