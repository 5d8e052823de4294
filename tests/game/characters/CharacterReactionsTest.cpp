// The reactions of the sprite characters and the teacher's popup.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "game/characters/BabyControl.h"
#include "game/characters/MollyTalk.h"
#include "game/characters/MouthBaby.h"
#include "tests/support/TestGame.h"

namespace {

using Mood = game::MouthBaby::MyState;
// Differs from 0 and 1, the body states checked for standing and smiling, so a sad body can't be
// mistaken for either. It has to stay within the states 0..4 that AddAnimator adds.
constexpr int kSad = 2;

// An animator with the states 0..4 (no clips), so "state" can be read back.
engine::Animator* AddAnimator(engine::GameObject& o) {
  auto* a = o.AddComponent<engine::Animator>();
  for (int v = 0; v <= 4; ++v) a->states.push_back(engine::AnimState{v, "none"});
  return a;
}

// Body, voice and control share one object and the mouth is its child, so a test can check that
// one call to the control reaches all of them.
struct BabyFixture : ::testing::Test {
  testsupport::TestGame game;
  game::BabyControl* baby = nullptr;
  game::MouthBaby* mouth = nullptr;
  engine::Animator* body = nullptr;
  engine::AudioSource* voice = nullptr;

  void SetUp() override {
    auto* o = game.World().CreateObject("Baby");
    body = AddAnimator(*o);
    voice = o->AddComponent<engine::AudioSource>();
    mouth = game.World().CreateObject("Mouth", o)->AddComponent<game::MouthBaby>();
    baby = o->AddComponent<game::BabyControl>();
    baby->mouthCtrl = mouth;
    baby->StateSad = kSad;
    baby->audio_smile = {engine::AudioClip("voice/bella/yay")};
    baby->audio_sad = {engine::AudioClip("voice/bella/hungry")};
    // Runs after the fields are set, so whatever the components do in their first frame already
    // finds the mouth, the sad state and the clips.
    game.RunFrames(1);
  }
  int Body() const { return body->GetInteger("state"); }
};

TEST_F(BabyFixture, ASecondSmileWithinTwoSecondsPostponesTheRest) {
  baby->Smile();
  EXPECT_EQ(Body(), 1);
  EXPECT_EQ(mouth->mstate, Mood::_Cuoi);
  EXPECT_TRUE(voice->IsPlaying());
  game.RunSeconds(1.5f);
  // Comes 1.5 s into the first smile's two seconds. If it merely added another timer, the first
  // would still rest the body at 2 s and the check at 2.5 s would read 0.
  baby->Smile();
  game.RunSeconds(1.f);  // 2.5 s after the first smile: its "Stand" was cancelled
  EXPECT_EQ(Body(), 1);
  game.RunSeconds(1.1f);  // 2.1 s after the second
  EXPECT_EQ(Body(), 0);
  EXPECT_EQ(mouth->mstate, Mood::_Binhthuong);
}

TEST_F(BabyFixture, WaitingTurnsSadAfterFourSecondsUnlessTheChildActs) {
  baby->Wait(true);
  // 3.9 s and then 0.2 s more put one check on either side of the four-second mark.
  game.RunSeconds(3.9f);
  EXPECT_EQ(Body(), 0);
  game.RunSeconds(0.2f);
  EXPECT_EQ(Body(), kSad);
  EXPECT_EQ(mouth->mstate, Mood::_Buon);

  // Takes the body out of the sad state first; otherwise the RunUntil below would find kSad at
  // once and the test would fail for the wrong reason.
  baby->Stand();
  baby->Wait(true);
  game.RunSeconds(1.f);
  baby->Smile();  // cancels the pending "Sad"
  // Six seconds outlast both the 3 s left of the wait and the smile's own 2 s. The body must
  // therefore never turn sad on the way and must be back at 0 at the end.
  EXPECT_FALSE(game.RunUntil([&] { return Body() == kSad; }, 6.f));
  EXPECT_EQ(Body(), 0);
}

TEST_F(BabyFixture, WaitFalseCancelsOnlyTheSadCall) {
  baby->Smile();
  baby->Smile_Talk();
  // Three delayed calls are now pending: the rest and the talk from the two smiles, and the
  // sadness from this one. Cancelling everything instead of just the last would leave the body at
  // 1.
  baby->Wait(true);
  baby->Wait(false);
  game.RunSeconds(2.1f);
  EXPECT_EQ(Body(), 0);                          // the pending "Stand" ran
  EXPECT_EQ(mouth->mstate, Mood::_Noichuyen);  // and so did "Talk"
  // Brings the total to 5.1 s, past the four seconds at which a surviving wait would have turned
  // her sad.
  game.RunSeconds(3.f);
  EXPECT_NE(Body(), kSad);
}

TEST_F(BabyFixture, WithSoundOffEveryReactionStillAnimates) {
  // The stored value is inverted: 1 means sound off.
  engine::Platform().settings->SetInt("IsSound", 1);
  baby->Smile();
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(Body(), 1);
  // Called while the smile is still running and checked without a frame in between: the reaction
  // replaces the body state and the mood immediately.
  baby->Sad();
  EXPECT_FALSE(voice->IsPlaying());
  EXPECT_EQ(Body(), kSad);
  EXPECT_EQ(mouth->mstate, Mood::_Buon);
}

TEST(MouthBaby, TheRestingMouthShowsTheHappyState) {
  testsupport::TestGame game;
  auto* o = game.World().CreateObject("Mouth");
  auto* ani = AddAnimator(*o);
  auto* mouth = o->AddComponent<game::MouthBaby>();
  // Two pairs of moods share a state (3 and 4), so the state alone doesn't identify the mood; that
  // is why a failure prints the mood's number.
  const std::pair<Mood, int> table[] = {{Mood::_Binhthuong, 3}, {Mood::_Buon, 1}, {Mood::_Vui, 3},
                                        {Mood::_Cuoi, 2},       {Mood::_Noichuyen, 4}, {Mood::_AnUong, 4}};
  for (auto [mood, state] : table) {
    mouth->mstate = mood;
    // The mood is a plain field. The mouth passes it on to the animator during a frame, so reading
    // the state straight after the assignment would give the previous row's value.
    game.RunFrames(1);
    EXPECT_EQ(ani->GetInteger("state"), state) << static_cast<int>(mood);
  }
}

// Receives the popup's closing message.
class MessageProbe : public engine::Component {
 public:
  // Static, so the test can read it without holding the component. It outlives a test, hence the
  // reset to -1, meaning "not received", before use.
  static inline double receivedAt = -1;
  void Ping() { receivedAt = GetWorld().Time().time; }
  // Publishes Ping under its name, because the popup holds its message only as a string.
  static void Reflect(engine::TypeBuilder<MessageProbe>& t) { t.Method("Ping", &MessageProbe::Ping); }
};

// With sound off the popup lasts exactly as long: grow 1 s, the line's length
// + 0.5 s, shrink 0.7 s, then the message and the popup is gone.
TEST(MollyTalk, KeepsItsTimingWithSoundOff) {
  testsupport::TestGame game;
  engine::Registry::Register<MessageProbe>("CharacterTestMessageProbe");
  MessageProbe::receivedAt = -1;
  engine::Platform().settings->SetInt("IsSound", 1);
  auto& w = game.World();
  auto* receiver = w.CreateObject("Receiver");
  receiver->AddComponent<MessageProbe>();

  auto* popup = w.CreateObject("MollyPopup");
  // The popup is built while inactive, so its root, animator, clip and receiver are in place when
  // activation starts the timeline.
  popup->SetActive(false);
  auto* voice = popup->AddComponent<engine::AudioSource>();
  auto* root = w.CreateObject("Root", popup);
  auto* molly = AddAnimator(*w.CreateObject("Molly", root));
  auto* talk = popup->AddComponent<game::MollyTalk>();
  talk->root = root;
  talk->CharMolly = molly;
  talk->audiopopup = engine::AudioClip("voice/molly/well_done");
  talk->ReceiveMessOJ = receiver;
  talk->mess = "Ping";
  const float line = talk->audiopopup.Length();
  // A clip that resolved to nothing would have length 0, and the talking phase could no longer be
  // told from its half-second tail.
  ASSERT_GT(line, 0.f);
  // Kept because the popup destroys itself: afterwards the pointer dangles, while the id can still
  // be looked up.
  const engine::ObjectId popupId = popup->Id();

  const double t0 = w.Time().time;
  popup->SetActive(true);
  EXPECT_EQ(root->LocalScale(), (engine::Vec2{0, 0}));
  // Just past the one second of growing, so the root has reached its full scale of 1.2 and the
  // talking has begun.
  game.RunSeconds(1.05f);
  EXPECT_NEAR(root->LocalScale().x, 1.2f, 1e-3);
  EXPECT_EQ(molly->GetInteger("state"), 1);
  EXPECT_FALSE(voice->IsPlaying());

  // The clock now stands at line + 1.45 s, just short of the line + 1.5 s where the talking ends.
  // The next step reaches line + 1.65 s, and the last one line + 2.45 s, after the shrinking is
  // over at line + 2.2 s.
  game.RunSeconds(line + 0.4f);
  EXPECT_EQ(molly->GetInteger("state"), 1);  // still talking
  game.RunSeconds(0.2f);
  EXPECT_EQ(molly->GetInteger("state"), 0);
  game.RunSeconds(0.8f);
  EXPECT_EQ(w.Find(popupId), nullptr);
  // The sum is line + 2.2 s. The tolerance leaves room for the phases ending on frame boundaries
  // instead of at exact times.
  EXPECT_NEAR(MessageProbe::receivedAt - t0, 1.f + line + 0.5f + 0.7f, 0.06);
  EXPECT_TRUE(game.Log().Errors().empty());
}

}  // namespace
