// The three children's wishes on the bus: the call's length, Ivy's laughing,
// taps while paused, and the end of the chain without a teacher's popup.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Services.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/characters/BellaControl.h"
#include "game/characters/IvyControl.h"
#include "game/characters/JustinControl.h"
#include "game/characters/MouthBaby.h"
#include "tests/support/TestGame.h"

namespace {

// The highest of the states 0..6 that Child adds, and the same for all three children, so one
// constant serves whichever body is checked.
constexpr int kSad = 6;

// Builds the three children and links them in a ring: Ivy hands on to Justin, Justin to Bella and
// Bella back to Ivy. Each has an item that starts hidden. The teacher's popup is left unset on
// purpose, as one test depends on it.
struct Children : ::testing::Test {
  testsupport::TestGame game;
  game::IvyControl* ivy = nullptr;
  game::JustinControl* justin = nullptr;
  game::BellaControl* bella = nullptr;

  // A seated child: body animator (states 0..6), voice, mouth, reactions,
  // its hand-over and a tap area (off, as a child waits in the scene).
  template <class Control>
  Control* Child(const std::string& name, float x, const std::string& voice) {
    auto* o = game.World().CreateObject(name);
    o->SetLocalPosition({x, 0});
    auto* body = o->AddComponent<engine::Animator>();
    for (int v = 0; v <= kSad; ++v) body->states.push_back(engine::AnimState{v, "none"});
    o->AddComponent<engine::AudioSource>();
    auto* baby = o->AddComponent<game::BabyControl>();
    baby->mouthCtrl = game.World().CreateObject("Mouth", o)->AddComponent<game::MouthBaby>();
    baby->StateSad = kSad;
    baby->audio_smile = {engine::AudioClip("voice/" + voice + "/yay")};
    baby->audio_sad = {engine::AudioClip("voice/" + voice + "/hungry")};
    auto* own = o->AddComponent<game::ActiveToPlay>();
    own->ActiveAnimator = true;
    own->Help = game.World().CreateObject("Help", o);
    own->Help->SetActive(false);
    o->AddComponent<engine::BoxCollider2D>()->size = {1.5f, 2.f};
    // Starts untappable, so a test that later finds the collider enabled knows that the child's
    // own logic did it.
    game::SetColliderEnabled(*o, false);
    auto* control = o->AddComponent<Control>();
    // The hand-over and the control get the same hint object, so showing it through one and hiding
    // it through the other act on a single thing.
    control->myHelp = own->Help;
    control->Think = game.World().CreateObject("Think", o);
    control->Think->SetActive(false);
    return control;
  }
  // A hidden toy with no collider of its own; a test that needs to see it become tappable has to
  // add one.
  game::ActiveToPlay* Item(const std::string& name) {
    auto* o = game.World().CreateObject(name);
    o->SetLocalPosition({0, -2.5f});
    o->SetActive(false);
    return o->AddComponent<game::ActiveToPlay>();
  }

  void SetUp() override {
    // The children stand 3 units apart and their tap areas are 1.5 wide, so a tap on one can't
    // land on its neighbour.
    ivy = Child<game::IvyControl>("Ivy", -3, "ivy");
    justin = Child<game::JustinControl>("Justin", 0, "justin");
    bella = Child<game::BellaControl>("Bella", 3, "bella");
    // Links are set after all three children exist, because they point both ways: Justin refers to
    // Bella and Bella to Justin.
    ivy->BupbeActive = Item("Doll");
    ivy->JustinControl = justin;
    justin->DienthoaiActive = Item("Phone");
    justin->BellaControl = bella;
    justin->PopupJustinTalkPhone = game.World().CreateObject("Call");
    justin->PopupJustinTalkPhone->SetActive(false);
    // Three belts of which just the first shows; a later test recognises Justin's finished tap by
    // the third one showing.
    for (auto* belt : {&justin->Daiantoan1, &justin->Daiantoan2, &justin->Daiantoan3}) {
      *belt = game.World().CreateObject("Belt");
      (*belt)->SetActive(belt == &justin->Daiantoan1);
    }
    bella->KeoActive = Item("Candy");
    bella->IvyControl = ivy;
    bella->JustinControl = justin;
    game.RunFrames(1);
  }

  static int Body(const engine::Component* c) { return c->GetComponent<engine::Animator>()->GetInteger("state"); }
  static engine::AudioSource& Voice(const engine::Component* c) { return *c->GetComponent<engine::AudioSource>(); }
  double Now() { return game.World().Time().time; }
};

TEST_F(Children, JustinsCallLastsTheClipAndHalfASecondOrThreeSecondsWithout) {
  const float clip = engine::AudioClip("voice/justin/hi").Length();
  // If the clip resolved to nothing, its length would be 0 and the rows expecting clip + 0.5 would
  // no longer describe a real line.
  ASSERT_GT(clip, 0.2f);
  struct Case {
    const char* talk;
    int isSound;  // the stored setting: 0 on, 1 off
    float seconds;
  } cases[] = {
      {"", 0, 3.f},
      {"", 1, 3.f},
      {"voice/justin/hi", 0, clip + 0.5f},
      {"voice/justin/hi", 1, clip + 0.5f},
      {"voice/justin/no_such_line", 0, 3.f},  // names nothing: as no clip
  };
  // Both the setting and the clip are rewritten for each row, so no row depends on the one before.
  // The length must follow the clip whether or not it can be heard.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.talk) + (c.isSound ? " sound off" : " sound on"));
    engine::Platform().settings->SetInt("IsSound", c.isSound);
    justin->audiotalk = engine::AudioClip(c.talk);
    EXPECT_FLOAT_EQ(justin->TalkSeconds(), c.seconds);
  }

  // The table's last row left a clip that names nothing, so a real one is put back before the call
  // is played out.
  engine::Platform().settings->SetInt("IsSound", 0);
  justin->audiotalk = engine::AudioClip("voice/justin/hi");
  const double start = Now();
  // Starts the call: the listening state, the bubble and the voice are all in place as soon as it
  // returns.
  justin->Nghedienthoai();
  EXPECT_EQ(Body(justin), 2);
  EXPECT_TRUE(justin->PopupJustinTalkPhone->ActiveSelf());
  EXPECT_TRUE(Voice(justin).IsPlaying());
  // State 3 marks the end of the call. The clock is then compared with the clip's length plus half
  // a second, the same figure TalkSeconds gave.
  ASSERT_TRUE(game.RunUntil([&] { return Body(justin) == 3; }, 5.f));
  EXPECT_NEAR(Now() - start, clip + 0.5, 0.05);
  EXPECT_EQ(justin->PopupJustinTalkPhone.Get(), nullptr);  // the call's bubble is gone
  // Bella's wish has begun: sad 2 s after the call, her bubble 1.5 s later.
  ASSERT_TRUE(game.RunUntil([&] { return Body(bella) == kSad; }, 2.1f));
  // Falls due at the same moment as Bella's sadness, so a tenth of a second is enough margin for
  // the order of the two within a frame.
  ASSERT_TRUE(game.RunUntil([&] { return Body(justin) == 4; }, 0.1f));  // rests 2 s after the call
  ASSERT_TRUE(game.RunUntil([&] { return bella->Think->ActiveSelf(); }, 1.6f));
  // 2 s to her sadness and 1.5 s more to the bubble make the 3.5 s added to the call's length.
  EXPECT_NEAR(Now() - start, clip + 0.5 + 3.5, 0.05);
}

TEST_F(Children, IvyLaughsEveryTwoSecondsUntilSheIsTapped) {
  // The toss makes her untappable at first; the repeating laugh and the return of the tap area
  // both run on timers from here.
  ivy->TungBupbe();
  EXPECT_EQ(Body(ivy), 3);
  EXPECT_FALSE(game::ColliderEnabled(ivy->Object()));
  for (int laugh = 1; laugh <= 4; ++laugh) {
    game.RunSeconds(2.f);
    // One extra frame, so a laugh falling due right at the two-second boundary has been played
    // before it is checked.
    game.RunFrames(1);
    EXPECT_TRUE(Voice(ivy).IsPlaying()) << laugh;
    // The playing flag alone would also be true for a clip still running from the previous laugh.
    // A position near zero shows that this one was started again.
    EXPECT_LT(Voice(ivy).Time(), 0.1f) << "laugh " << laugh << " starts afresh";
  }
  EXPECT_TRUE(game::ColliderEnabled(ivy->Object()));  // tappable 4 s after the toss
  EXPECT_TRUE(ivy->myHelp->ActiveSelf());

  // One tap has to do all that is checked below: stop the repeating laugh, close the tap area,
  // hide the hint, bring back the doll and pass the turn to Justin.
  game.Pointer().Tap(ivy->Object());
  EXPECT_FALSE(ivy->IsInvoking(&game::IvyControl::Smile));
  EXPECT_FALSE(game::ColliderEnabled(ivy->Object()));
  EXPECT_FALSE(ivy->myHelp->ActiveSelf());
  EXPECT_TRUE(ivy->BupbeActive->Object().ActiveSelf());  // her doll is back
  EXPECT_TRUE(game::ColliderEnabled(justin->Object()));
  EXPECT_EQ(Body(justin), 5);
  // Six seconds cover three laugh intervals, so a repeat that survived the tap would be heard or
  // would disturb the resting state.
  game.RunSeconds(6.f);
  EXPECT_EQ(Body(ivy), 0);  // her smile is over, and no laugh follows it
  EXPECT_FALSE(Voice(ivy).IsPlaying());
}

TEST_F(Children, ATapWhilePausedDoesNothingAndTheChildStaysTappable) {
  engine::Component* children[] = {ivy, justin, bella};
  for (auto* child : children) {
    SCOPED_TRACE(child->Object().Name());
    // Makes the child tappable with its hint showing, the state a paused tap must leave untouched.
    // The cast is unchecked, so whatever is put in the array has to be a ChildWish.
    static_cast<game::ChildWish*>(child)->CallActiveToFinishPlayToy();
    // A time scale of 0 is the pause. The tap still reaches the child, which has to ignore it
    // without using up its tap area.
    game.World().Time().timeScale = 0;
    game.Pointer().Tap(child->Object());
    EXPECT_TRUE(game::ColliderEnabled(child->Object()));
    EXPECT_TRUE(static_cast<game::ChildWish*>(child)->myHelp->ActiveSelf());
    game.World().Time().timeScale = 1;
    // The same tap again with the clock running. That it works now proves the pause alone held
    // back the first one.
    game.Pointer().Tap(child->Object());
    EXPECT_FALSE(game::ColliderEnabled(child->Object()));
  }
  EXPECT_TRUE(justin->Daiantoan3->ActiveSelf());
  EXPECT_TRUE(bella->KeoActive->Object().ActiveSelf());
}

TEST_F(Children, WithoutATeachersPopupTheChainEndsWithThreeSadChildren) {
  // The precondition of the whole test: SetUp gives Bella no popup, so her tap has to take the
  // path without one.
  ASSERT_EQ(bella->PopupMolly.Get(), nullptr);
  bella->CallActiveToFinishPlayToy();
  EXPECT_EQ(Body(bella), 2);
  const double tapped = Now();
  game.Pointer().Tap(bella->Object());
  // The chain ends 4 s after the tap. All three bodies are read at that moment, so none may have
  // left the sad state before Ivy enters it.
  ASSERT_TRUE(game.RunUntil([&] { return Body(ivy) == kSad; }, 4.5f));
  EXPECT_NEAR(Now() - tapped, 4.0, 0.05);
  EXPECT_EQ(Body(justin), kSad);
  EXPECT_EQ(Body(bella), kSad);
  // Three more seconds show that the chain has really stopped and that no leftover timer takes her
  // out of sadness.
  game.RunSeconds(3.f);
  EXPECT_EQ(Body(bella), kSad);
  EXPECT_TRUE(game.Log().Errors().empty());
}

TEST_F(Children, TheWishesShowSadnessThenTheBubbleThenTheItem) {
  struct Case {
    game::ChildWish* child;
    game::ActiveToPlay* item;
    float bubbleAt;
  } cases[] = {{ivy, ivy->BupbeActive.Get(), 4.f},
               {justin, justin->DienthoaiActive.Get(), 3.5f},
               {bella, bella->KeoActive.Get(), 3.5f}};
  // The steps for Ivy fall at 2, 4 and 5 s, and for the others at 2, 3.5 and 4.5 s. The rows run
  // one after another in the same world, so each measures from its own start.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child->Object().Name());
    const double start = Now();
    c.child->ShowThink();
    ASSERT_TRUE(game.RunUntil([&] { return Body(c.child) == kSad; }, 2.1f));
    EXPECT_NEAR(Now() - start, 2.0, 0.05);
    ASSERT_TRUE(game.RunUntil([&] { return c.child->Think->ActiveSelf(); }, 2.1f));
    EXPECT_NEAR(Now() - start, c.bubbleAt, 0.05);
    c.item->Object().SetActive(true);
    engine::GameObject& item = c.item->Object();
    // The toy has no collider yet. One is added and switched off here, so when it is found enabled
    // the wish must have done that, one second after the bubble.
    item.AddComponent<engine::CircleCollider2D>();
    game::SetColliderEnabled(item, false);
    ASSERT_TRUE(game.RunUntil([&] { return game::ColliderEnabled(item); }, 1.1f));
    EXPECT_NEAR(Now() - start, c.bubbleAt + 1.0, 0.05);
  }
}

}  // namespace
