// The hand-over between steps (ActiveToPlay), hints while touched, and the
// spoken popup's timing.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIImage.h"
#include "engine/physics/Colliders.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/ChoiceHint.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/GetHelpWithName.h"
#include "game/interaction/GetLocalPosToUseDrap.h"
#include "game/interaction/HintList.h"
#include "game/interaction/ShowPopup.h"
#include "game/interaction/VisibleHints.h"
#include "tests/support/TestGame.h"

namespace {

// Checks how a step is woken, how hint objects are shown and hidden, and how long a popup speaks
// before it hands over. The fixture builds one step in its inert state; its tests call Active()
// and read back the hint, colour, animator and drag home. The later tests build small worlds of
// their own, set component fields directly, and look at the result, in the timed ones after
// stepping the clock. The popup is configured while its object is inactive and only then switched
// on, so it starts with complete fields.
struct ActivationFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* step = nullptr;
  engine::GameObject* hint = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Animator* animator = nullptr;
  game::ActiveToPlay* active = nullptr;

  void SetUp() override {
    step = game.World().CreateObject("Step");
    hint = game.World().CreateObject("Hint");
    hint->SetActive(false);
    sprite = step->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.5f, 0.5f, 0.5f, 0.6f};  // the inert look
    animator = step->AddComponent<engine::Animator>();
    animator->SetEnabled(false);
    active = step->AddComponent<game::ActiveToPlay>();
    active->Help = hint;
    active->ActiveAnimator = true;
    // Differs from the 0 that "state" reads when nothing has set it, so the two outcomes can be
    // told apart.
    active->StateAnimatorActive = 3;
  }
};

TEST_F(ActivationFixture, ActiveRestoresTheLookHintAndAnimation) {
  step->SetLocalPosition({2, 1});
  auto* drap = step->AddComponent<game::DrapItem>();
  step->AddComponent<game::GetLocalPosToUseDrap>();
  active->IsGetLocal = true;
  game.RunFrames(1);
  // The move comes after the first frame, so a home taken at start-up would still read (2, 1);
  // only a fresh reading during Active() gives (4, 1).
  step->SetLocalPosition({4, 1});

  active->Active();
  EXPECT_TRUE(hint->ActiveSelf());
  EXPECT_EQ(sprite->color, engine::Color::White());
  EXPECT_TRUE(animator->Enabled());
  EXPECT_EQ(animator->GetInteger("state"), 3);
  EXPECT_EQ(drap->positionDefaultToUse, (engine::Vec2{4, 1})) << "the drag home is re-taken";
}

TEST_F(ActivationFixture, ActiveWhileTheClockIsZeroChangesNothing) {
  game.World().Time().timeScale = 0;
  active->Active();
  // Two more frames show that the call was dropped, not merely put off to a later frame while the
  // clock stands still.
  game.RunFrames(2);
  EXPECT_FALSE(hint->ActiveSelf());
  EXPECT_EQ(sprite->color, (engine::Color{0.5f, 0.5f, 0.5f, 0.6f}));
  EXPECT_FALSE(animator->Enabled());
  EXPECT_EQ(animator->GetInteger("state"), 0);
}

TEST(ActiveToPlay, AppliesOnlyThePartsThatExist) {
  testsupport::TestGame game;
  auto* bare = game.World().CreateObject("Bare");
  auto* image = game.World().CreateObject("Icon")->AddComponent<engine::UIImage>();
  image->color = {0.2f, 0.2f, 0.2f, 1};
  // This object has no renderer, image or animator, and Help is unset. The empty error log at the
  // end shows that absent parts are passed over quietly, even before a frame has run.
  bare->AddComponent<game::ActiveToPlay>()->Active();
  image->Object().AddComponent<game::ActiveToPlay>()->Active();
  EXPECT_EQ(image->color, engine::Color::White());
  EXPECT_TRUE(game.Log().Errors().empty());
}

TEST(Hints, NamedHintShowsOnlyWhenTheObjectExists) {
  testsupport::TestGame game;
  auto* holder = game.World().CreateObject("HelpHolder");
  // The name looked up is the parent's, but the object that gets switched on and off is this
  // child.
  auto* hand = game.World().CreateObject("Hand", holder);
  hand->SetActive(false);
  auto* named = game.World().CreateObject("Tap")->AddComponent<game::GetHelpWithName>();
  named->nameTarget = "HelpHolder";
  named->FindHelp();
  EXPECT_TRUE(hand->ActiveSelf());
  named->DisableHelp();
  EXPECT_FALSE(hand->ActiveSelf());

  // The first lookup succeeded, so a hand remembered from it would wrongly light up here; a failed
  // lookup must leave it hidden.
  named->nameTarget = "Nobody";
  named->FindHelp();
  EXPECT_FALSE(hand->ActiveSelf());
}

// One hand offers every choice in turn, skipping one that cannot be taken,
// and the hints a player follows name only the choice it points at.
TEST(Hints, OneHandVisitsEachChoiceInTurn) {
  testsupport::TestGame game;
  auto& w = game.World();
  auto* hand = w.CreateObject("Hand");
  hand->SetActive(false);
  std::vector<engine::GameObject*> kids;
  for (int i = 0; i < 3; ++i) {
    auto* kid = w.CreateObject("Kid" + std::to_string(i));
    kid->SetPosition({-3.f + 3.f * static_cast<float>(i), 0});
    kid->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    // The three choices share one hand, so a visible hand alone does not say which choice is
    // meant; VisibleHints has to take that from ChoiceHint.
    kid->AddComponent<game::ActiveToPlay>()->Help = hand;
    kids.push_back(kid);
  }
  auto* choice = hand->AddComponent<game::ChoiceHint>();
  for (auto* k : kids) choice->choices.push_back(k);
  choice->offset = {0.5f, 1};
  for (auto* k : kids) k->GetComponent<game::ActiveToPlay>()->Active();
  // Must follow the Active() loop, because Active() switches the touch area on and would undo
  // this.
  kids[1]->GetComponent<engine::Collider2D>()->SetEnabled(false);  // not to be taken now

  auto tapped = [&] {
    std::vector<engine::ObjectId> things;
    for (const auto& h : game::VisibleHints(w)) things.push_back(h.thing);
    return things;
  };
  // Advancing by one whole visit keeps the checks at the same phase of the cycle, about 0.1 s in,
  // when the hand is standing still at a choice.
  const float visit = choice->dwellSeconds + choice->moveSeconds;
  game.RunSeconds(0.1f);
  // The first kid stands at (-3, 0), and the offset (0.5, 1) puts the hand at (-2.5, 1). The third
  // kid at (3, 0) gives (3.5, 1) in the same way.
  EXPECT_EQ(hand->Position(), (engine::Vec2{-2.5f, 1}));
  EXPECT_EQ(tapped(), std::vector<engine::ObjectId>{kids[0]->Id()});
  game.RunSeconds(visit);
  EXPECT_EQ(hand->Position(), (engine::Vec2{3.5f, 1})) << "the one that cannot be taken is skipped";
  EXPECT_EQ(tapped(), std::vector<engine::ObjectId>{kids[2]->Id()});
  game.RunSeconds(visit);
  EXPECT_EQ(hand->Position(), (engine::Vec2{-2.5f, 1})) << "and round again";
}

TEST(Hints, CloseHelpsSwitchesEveryHintOffAndSkipsEmptyEntries) {
  testsupport::TestGame game;
  auto* a = game.World().CreateObject("A");
  auto* b = game.World().CreateObject("B");
  auto* multi = game.World().CreateObject("Item")->AddComponent<game::ShowHelpMulti>();
  // The null sits between two real entries, so a loop that stopped at it would leave b switched
  // on.
  multi->HelpEnds = {a, nullptr, b};
  multi->CloseHelps();
  EXPECT_FALSE(a->ActiveSelf());
  EXPECT_FALSE(b->ActiveSelf());
}

// An empty clip name stands for no spoken line, and an empty mess for a hand-over that switches
// the receiver on without calling a method.
struct PopupCase {
  const char* label;
  const char* first;
  const char* second;
  const char* mess;
};

// Receives the popup's hand-over message.
class HandOver : public engine::Component {
 public:
  int got = 0;
  void Go() { ++got; }
  // The popup knows the method only by the text in mess, so Go has to be reflected under that
  // name. The counter would also expose a message delivered twice.
  static void Reflect(engine::TypeBuilder<HandOver>& t) { t.Method("Go", &HandOver::Go); }
};

TEST(ShowPopup, LastsTheDelayPlusItsLinesThenHandsOver) {
  engine::Registry::Register<HandOver>("ActivationTestHandOver");
  const PopupCase cases[] = {
      {"no lines: closes right after the delay", "", "", "Go"},
      {"one line", "sfx/pop_1", "", "Go"},
      {"two lines, empty message only switches on", "sfx/pop_1", "sfx/click", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    testsupport::TestGame game;
    auto* next = game.World().CreateObject("Next");
    next->SetActive(false);
    auto* receiver = next->AddComponent<HandOver>();
    auto* mouthDf = game.World().CreateObject("MouthDF");
    auto* mouth = game.World().CreateObject("MouthSpeak");
    mouth->SetActive(false);
    auto* popupObject = game.World().CreateObject("Popup");
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<game::ShowPopup>();
    popup->timeDelayPlaySound = 0.5f;
    popup->audio_popup = engine::AudioClip(c.first);
    popup->audio_popup2 = engine::AudioClip(c.second);
    popup->OJReceiveMess = next;
    popup->mess = c.mess;
    popup->MouthDF = mouthDf;
    popup->MouthSpeak = mouth;
    popupObject->SetActive(true);
    game.RunFrames(1);
    // Read after one frame, once the popup has filled in its clip lengths; a missing clip
    // contributes 0.
    float length = popup->time + popup->time2;
    EXPECT_EQ(popup->time > 0, *c.first != 0);
    EXPECT_EQ(popup->time2 > 0, *c.second != 0);

    game.RunSeconds(0.5f);
    // Expected even with no lines: the mouth is swapped when the delay ends, and the popup closes
    // within the short wait that follows.
    EXPECT_FALSE(mouthDf->ActiveSelf()) << "speaking";
    game.RunSeconds(length + 0.05f);
    EXPECT_TRUE(next->ActiveSelf());
    EXPECT_EQ(receiver->got, *c.mess ? 1 : 0);
    EXPECT_TRUE(mouthDf->ActiveSelf());
    game.RunFrames(1);
    EXPECT_EQ(game.World().FindByName("MouthSpeak"), nullptr);
  }
}

}  // namespace
