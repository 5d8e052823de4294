// Calls by name, delayed calls and routines on the game clock.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace {

// Records what reaches it. Miss is left out of Reflect, so it can be called through a method
// pointer but not by name; its 100 makes a wrongly fired call stand out in hits.
struct Counter : engine::Component {
  int hits = 0;
  int lastArg = 0;
  std::vector<std::string> steps;
  void Hit() { ++hits; }
  void Miss() { hits += 100; }
  void HitWith(int v) {
    ++hits;
    lastArg = v;
  }
  // Passes through each kind of wait in turn: a delay, a nested routine that itself waits a frame,
  // and the end of the frame. The steps list shows how far it got.
  engine::Routine Steps() {
    steps.push_back("begin");
    co_await engine::Wait(1.f);
    steps.push_back("after 1 s");
    co_await Child();
    steps.push_back("after child");
    co_await engine::WaitEndOfFrame();
    steps.push_back("end of frame");
  }
  engine::Routine Child() {
    steps.push_back("child");
    co_await engine::NextFrame();
    steps.push_back("child done");
  }
  static void Reflect(engine::TypeBuilder<Counter>& t) {
    t.Field("hits", &Counter::hits);
    t.Method("Hit", &Counter::Hit);
    t.Method("HitWith", &Counter::HitWith);
  }
};

class Calls : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Registry::Register<Counter>("Counter");
    engine::InstallTweens(world);
    engine::InstallSceneManager(world);
    counter = world.CreateObject("o")->AddComponent<Counter>();
  }
  // Runs whole frames of 0.02 s, 50 to the second. Adding 0.5 before the cast rounds to the
  // nearest count, so 0.4 s is 20 frames even if the product falls slightly short.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 50 + 0.5f); ++i) world.Frame(0.02f);
  }
  engine::World world;
  Counter* counter = nullptr;
};

TEST_F(Calls, MessageReachesEveryReceiverAndNoReceiverIsNoError) {
  engine::LogCapture log;
  engine::GameObject& o = counter->Object();
  // A second Counter on the same object, so SendMessage returns 2: the number of receivers, not of
  // objects.
  o.AddComponent<Counter>();
  EXPECT_EQ(o.SendMessage("HitWith", 7), 2);
  EXPECT_EQ(counter->lastArg, 7);
  EXPECT_EQ(o.SendMessage("Nobody"), 0);
  EXPECT_EQ(o.SendMessage("HitWith", 2.9f), 2);  // float converts to the int parameter
  EXPECT_EQ(counter->lastArg, 2);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(Calls, DelayedCallsFollowTheGameClockAndCancel) {
  counter->Invoke("Hit", 0.5f);
  counter->Invoke("Hit", 1.0f);
  Run(0.4f);
  EXPECT_EQ(counter->hits, 0);
  world.Time().timeScale = 0;
  // Five seconds of frames at time scale 0 use up none of the delay. The later 0.2 s brings game
  // time to 0.6 s, which fires the 0.5 s call but not the one at 1 s.
  Run(5.f);
  EXPECT_EQ(counter->hits, 0);  // frozen
  world.Time().timeScale = 1;
  Run(0.2f);
  EXPECT_EQ(counter->hits, 1);
  EXPECT_TRUE(counter->IsInvoking("Hit"));
  // Without a name it drops all the pending calls of this component, so the one due at 1 s does
  // not come.
  counter->CancelInvoke();
  Run(1.f);
  EXPECT_EQ(counter->hits, 1);
}

// Typed calls name the method itself (a typo does not compile) and need no
// registration; they cancel and report apart from calls by name.
struct Unregistered : engine::Component {
  int calls = 0;
  void Call() { ++calls; }
};

TEST_F(Calls, TypedDelayedCallsNeedNoNameAndCancelOneByOne) {
  engine::LogCapture log;
  counter->Invoke(&Counter::Hit, 0.5f);
  counter->Invoke(&Counter::Miss, 0.5f);
  counter->Invoke("Hit", 0.5f);
  EXPECT_TRUE(counter->IsInvoking(&Counter::Miss));
  counter->CancelInvoke(&Counter::Miss);
  EXPECT_FALSE(counter->IsInvoking(&Counter::Miss));
  EXPECT_TRUE(counter->IsInvoking(&Counter::Hit));
  counter->CancelInvoke("Hit");  // the call by name only
  EXPECT_TRUE(counter->IsInvoking(&Counter::Hit));
  world.Time().timeScale = 0;
  Run(1.f);
  EXPECT_EQ(counter->hits, 0);
  world.Time().timeScale = 1;
  Run(0.6f);
  // Of three calls, Miss and the named Hit were cancelled, so only the typed Hit arrives. A
  // surviving Miss would have made this 101.
  EXPECT_EQ(counter->hits, 1);

  engine::Registry::Register<Unregistered>("Unregistered");
  auto* plain = counter->Object().AddComponent<Unregistered>();
  plain->Invoke(&Unregistered::Call, 0.1f);
  plain->Invoke(&Unregistered::Call, 0.2f);
  counter->Invoke(&Unregistered::Call, 0.1f);  // not the counter's own method: refused
  Run(0.3f);
  // Two pending calls to the same method are kept apart, and both arrive. The refused one leaves
  // the single error line checked next.
  EXPECT_EQ(plain->calls, 2);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("another type's method"), std::string::npos);

  plain->Invoke(&Unregistered::Call, 0.1f);
  world.Destroy(plain);
  Run(0.3f);  // dies with its component
  // The count is still the 1 from the refused call: a pending call whose component was destroyed
  // is dropped without an error.
  EXPECT_EQ(log.Errors().size(), 1u);
}

// A name is only a string to the compiler, so a misspelling has to surface at run time as a log
// line containing that name.
TEST_F(Calls, DelayedCallToAnUnknownMethodIsAnErrorLine) {
  engine::LogCapture log;
  counter->Invoke("Hti", 0.f);
  Run(0.1f);
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("Hti"), std::string::npos);
}

TEST_F(Calls, RoutinesWaitNestAndFreezeAtTimeScaleZero) {
  counter->StartCoroutine(counter->Steps());
  // StartCoroutine runs the body at once up to its first wait, before any frame has passed.
  EXPECT_EQ(counter->steps, (std::vector<std::string>{"begin"}));
  world.Time().timeScale = 0;
  Run(3.f);
  EXPECT_EQ(counter->steps.size(), 1u);
  world.Time().timeScale = 1;
  // This is 51 frames. The wait ends in the last of them: the child has begun, but its NextFrame
  // has not yet passed.
  Run(1.02f);
  EXPECT_EQ(counter->steps, (std::vector<std::string>{"begin", "after 1 s", "child"}));
  world.Frame(0.02f);
  // A single frame finishes the child, resumes the parent and reaches the end-of-frame step.
  EXPECT_EQ(counter->steps, (std::vector<std::string>{"begin", "after 1 s", "child", "child done", "after child",
                                                      "end of frame"}));
  EXPECT_EQ(world.RoutineCount(), 0u);
}

TEST_F(Calls, RoutinesEndWhenTheirObjectIsSwitchedOffOrDestroyed) {
  counter->StartCoroutine(counter->Steps());
  // Switching off ends the routine for good; switching on again does not resume it, so only
  // "begin" was recorded.
  counter->Object().SetActive(false);
  counter->Object().SetActive(true);
  Run(2.f);
  EXPECT_EQ(counter->steps.size(), 1u);
  counter->StartCoroutine(counter->Steps());
  world.Destroy(&counter->Object());
  Run(2.f);
  EXPECT_EQ(world.RoutineCount(), 0u);
}

// Leaves one delayed call, one routine and one tween pending, then unloads. Three seconds would be
// enough for them all to finish, so anything that survived would show.
TEST_F(Calls, SceneUnloadEndsDelayedCallsRoutinesAndTweens) {
  bool tweenDone = false;
  counter->Invoke("Hit", 0.5f);
  counter->StartCoroutine(counter->Steps());
  engine::Tween::MoveLocal(counter->Object(), {5, 0}, 1.f).OnComplete([&] { tweenDone = true; });
  world.UnloadSceneObjects();
  Run(3.f);
  EXPECT_FALSE(tweenDone);
  EXPECT_EQ(world.RoutineCount(), 0u);
  EXPECT_EQ(engine::Tween::ActiveCount(), 0);
}

TEST_F(Calls, TweensReachTheirTargetFreezeAndDieWithTheirObject) {
  engine::GameObject& o = counter->Object();
  int completions = 0;
  engine::Tween::MoveLocal(o, {2, 0}, 1.f).SetEase(engine::Ease::Linear).OnComplete([&] { ++completions; });
  // A tween of zero duration does not complete inside the call; it sets its target and completes
  // on the first update.
  engine::Tween::Scale(o, {3, 3}, 0.f).OnComplete([&] { ++completions; });  // duration 0: first update
  world.Frame(0.02f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(o.LocalScale(), (engine::Vec2{3, 3}));
  // Together with the first frame this makes 0.5 s, so the linear move from 0 to 2 stands at about
  // 1. The pause keeps it there, and 0.6 s more takes it past its end.
  Run(0.48f);
  EXPECT_NEAR(o.LocalPosition().x, 1.f, 0.05f);
  world.Time().timeScale = 0;
  Run(1.f);
  EXPECT_NEAR(o.LocalPosition().x, 1.f, 0.05f);
  world.Time().timeScale = 1;
  Run(0.6f);
  EXPECT_EQ(completions, 2);
  EXPECT_FLOAT_EQ(o.LocalPosition().x, 2.f);

  engine::Tween::Rotate(o, 90, 1.f).SetRelative().OnComplete([&] { ++completions; });
  Run(0.5f);
  // Destroyed halfway through the rotation; its completion must not be called, so the count stays
  // at 2.
  world.Destroy(&o);
  Run(1.f);
  EXPECT_EQ(completions, 2);  // dropped silently with its object
}

// Every ease a scene can name starts at 0 and ends at 1, so a tween lands
// exactly on its target whatever the scene chose.
TEST_F(Calls, EveryNamedEaseStartsAndEndsWhereItShould) {
  engine::RegisterEaseNames();
  // An empty name table would let the loop below pass without checking anything.
  ASSERT_FALSE(engine::EnumNames<engine::Ease>::names.empty());
  for (auto& [name, value] : engine::EnumNames<engine::Ease>::names) {
    const auto e = static_cast<engine::Ease>(value);
    EXPECT_NEAR(engine::Evaluate(e, 0.f), 0.f, 1e-5) << name;
    EXPECT_NEAR(engine::Evaluate(e, 1.f), 1.f, 1e-5) << name;
  }
  // The end points alone would not tell one ease from another: at half time an Out ease is ahead
  // of linear and an In ease behind it.
  EXPECT_GT(engine::Evaluate(engine::Ease::OutQuad, 0.5f), 0.5f);
  EXPECT_LT(engine::Evaluate(engine::Ease::InBounce, 0.5f), 0.5f);
}

// The int range leaves out its upper bound, while the float check allows for it. The same seed
// must repeat the same sequence.
TEST(RandomSource, RangesAndSeeding) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 200; ++i) {
    int v = engine::Random::Range(0, 2);
    ASSERT_TRUE(v == 0 || v == 1);  // upper bound excluded
    first.push_back(v);
    float f = engine::Random::Range(1.f, 2.f);
    ASSERT_TRUE(f >= 1.f && f <= 2.f);
  }
  engine::Random::Seed(42);
  for (int i = 0; i < 200; ++i) {
    ASSERT_EQ(engine::Random::Range(0, 2), first[i]);
    // The result is not needed, but the draw is: the first pass took a float after each int, and
    // leaving it out would shift the following ints.
    engine::Random::Range(1.f, 2.f);
  }
  // An empty range returns its lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}

}  // namespace
