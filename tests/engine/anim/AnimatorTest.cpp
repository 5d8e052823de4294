/*
 * Checks the Animator and SkeletonAnimation against small clip files written for each test. The
 * fixtures write JSON below a temporary asset root, the tests step the world in frames of 0.1 s,
 * and the static list Recorder::hits shows which events arrived and in what order. EventsTest
 * covers the timing of events, StatesTest the changes between states, and the last test the
 * playing of clips by name.
 */
#include <gtest/gtest.h>

#include "AnimFixture.h"

namespace animtest {
namespace {

using Hits = std::vector<std::string>;

// Events between frame boundaries (0.05, 0.15, 0.25) and one at the end (0.4);
// a one-state controller per mode.
class EventsTest : public AnimFixture {
 protected:
  void SetUp() override {
    // The base SetUp goes first: it creates the root that Write puts the files under, and it
    // empties the clip cache.
    AnimFixture::SetUp();
    // The file lists the event at 0.25 before the one at 0.05, so the expected 1, 2, 3, 4 comes
    // out only if events fire by time and not by their place in the file.
    Write("ev.json", R"({ "length": 0.4, "events": [
      { "time": 0.25, "method": "Hit", "arg": 3 }, { "time": 0.05, "method": "Hit", "arg": 1 },
      { "time": 0.15, "method": "Hit", "arg": 2 }, { "time": 0.4, "method": "Hit", "arg": 4 } ] })");
    Write("loop.controller.json", R"({ "states": [ { "value": 0, "clip": "ev", "mode": "loop" } ] })");
    Write("hold.controller.json", R"({ "states": [ { "value": 0, "clip": "ev", "mode": "hold" } ] })");
  }
};

TEST_F(EventsTest, EachFiresOncePerPassInTimeOrderHoweverTheFramesFall) {
  struct Case {
    const char* controller;
    float speed;
    int frames;
    Hits expected;
  };
  // Time played is frames x 0.1 s x speed. The hold cases reach 1.0 s, well past the clip's 0.4 s.
  // The loop cases reach 0.9 s: two passes of 0.4 s give eight hits, and the 0.1 s left over holds
  // just the event at 0.05, the ninth.
  const Case cases[] = {
      // Small frames; a held clip fires its events once, the last one at its end.
      {"hold", 1, 10, {"1", "2", "3", "4"}},
      // One frame jumps past all four.
      {"hold", 10, 1, {"1", "2", "3", "4"}},
      // 0.1 s frames: the loop passes its end twice.
      {"loop", 1, 9, {"1", "2", "3", "4", "1", "2", "3", "4", "1"}},
      // The same 0.9 s in one frame: wrap-arounds included.
      {"loop", 9, 1, {"1", "2", "3", "4", "1", "2", "3", "4", "1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.controller) + " at speed " + std::to_string(c.speed));
    // The list is static and outlives each case's object, so it has to be emptied here.
    Recorder::hits.clear();
    engine::Animator* a = MakeAnimated(c.controller);
    a->speed = c.speed;
    Frames(c.frames);
    EXPECT_EQ(Recorder::hits, c.expected);
    world.Destroy(&a->Object());
    // A frame of 0 s after the Destroy lets the world step without any animation time passing
    // before the next case.
    world.Frame(0);
  }
}

TEST_F(EventsTest, ReachEveryComponentOfTheObjectThatHasTheMethod) {
  engine::Animator* a = MakeAnimated("hold");
  // Both recorders write to the same static list, so each event appears twice. The pairs also show
  // that both components get one event before the next one fires.
  a->Object().AddComponent<Recorder>();
  Frames(5);
  EXPECT_EQ(Recorder::hits, (Hits{"1", "1", "2", "2", "3", "3", "4", "4"}));
}

TEST_F(EventsTest, StandStillAtTimeScaleZeroAndWhileSwitchedOff) {
  engine::Animator* a = MakeAnimated("loop");
  world.Time().timeScale = 0;
  // A full second of frames, which at normal speed would run through the 0.4 s loop twice.
  Frames(10);
  EXPECT_TRUE(Recorder::hits.empty());
  EXPECT_FLOAT_EQ(a->GetCurrentStateTime(), 0);

  world.Time().timeScale = 1;
  // 0.2 s of play passes the events at 0.05 and 0.15.
  Frames(2);
  a->SetEnabled(false);
  Frames(10);
  EXPECT_EQ(Recorder::hits, (Hits{"1", "2"}));
  EXPECT_FALSE(a->IsPlaying());
  a->SetEnabled(true);  // carries on where it stopped
  // Play goes from 0.2 to 0.3 s and meets the event at 0.25. A restart from 0 would have given "1"
  // again.
  Frames(1);
  EXPECT_EQ(Recorder::hits, (Hits{"1", "2", "3"}));
}

// Three states: 0 slides x from 0 to 1 over 1 s (loop), 1 holds at (5, 5) and
// marks its start, 2 lasts 0.25 s and then goes on to 0.
class StatesTest : public AnimFixture {
 protected:
  void SetUp() override {
    AnimFixture::SetUp();
    // No "length" is given, so the clip lasts until its last key, at 1 s;
    // InlineStatesAndTheCallByName checks that figure.
    Write("slide.json", R"({ "tracks": [ { "path": "", "property": "position",
      "keys": [ { "time": 0, "value": [0, 0] }, { "time": 1, "value": [1, 0] } ] } ] })");
    Write("stay.json", R"({ "length": 0.5, "tracks": [ { "property": "position", "keys": [ { "time": 0, "value": [5, 5] } ] } ],
      "events": [ { "time": 0, "method": "Mark", "arg": "stay" } ] })");
    Write("blink.json", R"({ "length": 0.25, "events": [ { "time": 0.25, "method": "Mark", "arg": "blinked" } ] })");
    Write("body.controller.json", R"({ "states": [
      { "value": 0, "clip": "slide" }, { "value": 1, "clip": "stay", "mode": "hold" },
      { "value": 2, "clip": "blink", "mode": "next", "next": 0 } ] })");
  }
};

TEST_F(StatesTest, ChangingStateSwitchesAtOnceAndTheSameValueChangesNothing) {
  engine::Animator* a = MakeAnimated("body");
  Frames(5);
  EXPECT_NEAR(a->Object().LocalPosition().x, 0.5f, 1e-4);
  a->SetInteger("state", 1);
  // Looked at before any frame has run: the switch happens inside SetInteger, not at the next
  // update.
  EXPECT_EQ(a->CurrentClipName(), "stay");
  EXPECT_FLOAT_EQ(a->GetCurrentStateTime(), 0);
  EXPECT_FLOAT_EQ(a->CurrentClipLength(), 0.5f);
  Frames(1);
  EXPECT_EQ(a->Object().LocalPosition(), engine::Vec2(5, 5));
  // The event at time 0 arrives with the first frame after the switch.
  EXPECT_EQ(Recorder::hits, (Hits{"stay"}));
  a->SetInteger("state", 1);  // as a mouth script does every frame
  Frames(1);
  // Two frames since the switch make 0.2 s. Had the repeated value restarted the clip, the time
  // would be 0.1 and "stay" would be listed twice.
  EXPECT_NEAR(a->GetCurrentStateTime(), 0.2f, 1e-5);
  EXPECT_EQ(Recorder::hits, (Hits{"stay"}));
  a->SetInteger("state", 7);  // no such state: the clip plays on
  EXPECT_EQ(a->CurrentClipName(), "stay");
  // The parameter keeps the unknown value although the state did not follow it.
  EXPECT_EQ(a->GetInteger("state"), 7);
}

TEST_F(StatesTest, HoldStaysOnTheLastFrameAndNextGoesOnWithTheTimeLeftOver) {
  engine::Animator* a = MakeAnimated("body");
  a->SetInteger("state", 1);
  // 0.8 s on a clip of 0.5 s, so the hold has lasted 0.3 s.
  Frames(8);
  EXPECT_FALSE(a->IsPlaying());
  EXPECT_EQ(a->CurrentState(), 1);
  EXPECT_NEAR(a->GetCurrentStateTime(), 0.8f, 1e-5);  // keeps counting on the held frame
  EXPECT_EQ(a->Object().LocalPosition(), engine::Vec2(5, 5));

  a->SetInteger("state", 2);
  Frames(3);  // 0.3 s: blink ends at 0.25, slide has run 0.05
  EXPECT_EQ(a->CurrentState(), 0);
  EXPECT_EQ(a->GetInteger("state"), 0);
  EXPECT_EQ(a->CurrentClipName(), "slide");
  EXPECT_NEAR(a->Object().LocalPosition().x, 0.05f, 1e-4);
  // "blinked" sits at the very end of its clip and still fires, although the frame that reaches it
  // runs on into slide.
  EXPECT_EQ(Recorder::hits, (Hits{"stay", "blinked"}));
  EXPECT_TRUE(a->IsPlaying());
  a->SetInteger("state", 2);  // "state" moved on with it, so 2 starts again
  EXPECT_EQ(a->CurrentClipName(), "blink");
}

TEST_F(StatesTest, SwitchedOffKeepsThePoseAndAnObjectSwitchedOnAgainStartsOver) {
  engine::Animator* a = MakeAnimated("body");
  Frames(3);
  a->SetEnabled(false);
  Frames(4);
  // Three frames of slide give x = 0.3; the four frames while switched off add nothing to position
  // or time.
  EXPECT_NEAR(a->Object().LocalPosition().x, 0.3f, 1e-4);
  EXPECT_NEAR(a->GetCurrentStateTime(), 0.3f, 1e-5);
  a->SetEnabled(true);
  a->SetInteger("state", 1);
  // Unlike SetEnabled, which resumes, switching the object off and on drops state 1 and returns to
  // state 0 at time 0.
  a->Object().SetActive(false);
  a->Object().SetActive(true);
  EXPECT_EQ(a->GetInteger("state"), 0);
  EXPECT_EQ(a->CurrentClipName(), "slide");
  EXPECT_FLOAT_EQ(a->GetCurrentStateTime(), 0);
}

TEST_F(StatesTest, InlineStatesAndTheCallByName) {
  auto* o = world.CreateObject("Inline");
  auto* a = o->AddComponent<engine::Animator>();
  engine::AnimState s0, s1;
  // States can be listed on the component itself, without a controller file. Neither value is 0,
  // so the default has to come from the order of the list.
  s0.value = 3, s0.clipName = "slide", s0.clip = engine::LoadAnimClip("slide");
  s1.value = 4, s1.clipName = "stay", s1.clip = engine::LoadAnimClip("stay"), s1.mode = engine::PlayMode::Hold;
  a->states = {s0, s1};
  Frames(2);
  EXPECT_EQ(a->CurrentState(), 3);  // the first listed state is the default
  // Goes through the method's reflected name, and the true result shows that the name was found.
  EXPECT_TRUE(engine::CallMethod(*a, "SetState", 4));
  EXPECT_EQ(a->CurrentClipName(), "stay");
  EXPECT_FLOAT_EQ(a->StateClipLength(3), 1.f);
}

TEST_F(StatesTest, WithoutStatesTheParametersSetStay) {
  // With neither controller nor states there is nothing to switch to, and the frames must not
  // reset the parameter.
  auto* a = world.CreateObject("Bare")->AddComponent<engine::Animator>();
  a->SetInteger("state", 2);
  Frames(3);
  EXPECT_EQ(a->GetInteger("state"), 2);
}

TEST_F(AnimFixture, SkeletonPlaysClipsByNameAndReportsTheirLengths) {
  Write("idle.json", R"({ "length": 2, "tracks": [ { "path": "Head", "property": "rotation",
    "keys": [ { "time": 0, "value": 0 }, { "time": 2, "value": 20 } ] } ] })");
  Write("wave.json", R"({ "tracks": [ { "path": "Head", "property": "rotation",
    "keys": [ { "time": 0, "value": 90 }, { "time": 0.5, "value": 100 } ] } ],
    "events": [ { "time": 0.5, "method": "Mark", "arg": "waved" } ] })");
  auto* o = world.CreateObject("Kid");
  // The object is a child of "Kid" and its name must match the "path" of the tracks, which is how
  // the clips find what to rotate.
  auto* head = world.CreateObject("Head", o);
  o->AddComponent<Recorder>();
  auto* s = o->AddComponent<engine::SkeletonAnimation>();
  s->clips.entries = {{"idle", engine::LoadAnimClip("idle")}, {"wave", engine::LoadAnimClip("wave")}};
  s->loop = false;
  Frames(5);
  // No clip has been asked for yet: "idle", the first entry, plays by itself.
  EXPECT_EQ(s->CurrentAnimation(), "idle");
  // 0.5 s of a 2 s turn from 0 to 20 degrees is a quarter of it, 5 degrees.
  EXPECT_NEAR(head->LocalRotation(), 5.f, 1e-3);
  EXPECT_TRUE(engine::CallMethod(*s, "PlayAnim", std::string("wave")));
  EXPECT_FLOAT_EQ(s->ClipLength("wave"), 0.5f);
  EXPECT_FLOAT_EQ(s->ClipLength("nothing"), 0.f);
  // 0.7 s runs past the end of "wave" at 0.5 s. As loop is off, the head rests at the last key's
  // 100 degrees and the event there fires once.
  Frames(7);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FLOAT_EQ(head->LocalRotation(), 100.f);
  EXPECT_EQ(Recorder::hits, (Hits{"waved"}));

  // Captures the log so that the error can be counted: an unknown name logs one error and leaves
  // the current clip in place.
  engine::LogCapture log;
  s->PlayAnim("dance");
  EXPECT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(s->CurrentAnimation(), "wave");
}

}  // namespace
}  // namespace animtest
