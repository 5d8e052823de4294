// Press effects: the squash or swell, the message at the end, one-shot and
// sound-off buttons, the simpler button, the one-time list scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/ScrollView.h"
#include "game/base/Settings.h"
#include "game/effects/TweenPress.h"
#include "game/effects/TweenPress2.h"
#include "game/effects/TweenScrollEff.h"
#include "tests/support/Builders.h"
#include "tests/support/TestGame.h"

namespace {

// The receiver of a button's message: when it arrived, on the game clock.
class PressReceiver : public engine::Component {
 public:
  // One entry per message, so the size tells how often the button fired and the values tell when.
  std::vector<double> at;
  void OnPressed() { at.push_back(GetWorld().Time().time); }
  // Binds the method to the text name that the buttons carry in MessageCallback. The two spellings
  // must stay the same.
  static void Reflect(engine::TypeBuilder<PressReceiver>& t) { t.Method("OnPressed", &PressReceiver::OnPressed); }
};

// The timing checks give their tolerances in frames, as a message can only arrive on a frame.
constexpr float kFrame = testsupport::TestGame::frameSeconds;

struct PressFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* button = nullptr;
  PressReceiver* receiver = nullptr;

  void SetUp() override {
    engine::Registry::Register<PressReceiver>("EffectsPressReceiver");
    receiver = game.World().CreateObject("Receiver")->AddComponent<PressReceiver>();
    button = game.World().CreateObject("Button");
  }
  // Adds a new press component on every call, wired to the shared receiver. A test that calls it
  // repeatedly has to destroy the previous one, or several would sit on the same button.
  game::TweenPress* MakePress(game::TweenPress::ScaleType scale, float timeEff) {
    auto* press = button->AddComponent<game::TweenPress>();
    press->scaleType = scale;
    press->timeEff = timeEff;
    press->EnableCallback = true;
    press->OJCallback = &receiver->Object();
    press->MessageCallback = "OnPressed";
    return press;
  }
};

struct PressCase {
  game::TweenPress::ScaleType scale;
  float midScale;  // at the end of the first phase
  float endScale;
};

// One press lasts two phases of timeEff each, so with 0.25 s the message is due at 0.5 s.
// ScaleIn_Out goes to 0.8 and back to 1, ScaleOut grows to 1.1 and stays there, and None keeps its
// size yet still waits out both phases before it delivers.
TEST_F(PressFixture, EachScaleTypeDeliversItsMessageTwoPhasesAfterThePress) {
  using S = game::TweenPress::ScaleType;
  const PressCase cases[] = {{S::ScaleIn_Out, 0.8f, 1.f}, {S::ScaleOut, 1.1f, 1.1f}, {S::None, 1.f, 1.f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.scale));
    // The button is shared by the cases and ScaleOut leaves it at 1.1, so the size and the
    // receiver start afresh each time.
    button->SetLocalScale({1, 1});
    receiver->at.clear();
    auto* press = MakePress(c.scale, 0.25f);
    double start = game.World().Time().time;
    press->Press();
    EXPECT_TRUE(press->IsPress);
    // Stops just after the first phase, when the size is still close to its middle value and no
    // message may have come yet.
    game.RunSeconds(0.25f + 2 * kFrame);
    EXPECT_NEAR(button->LocalScale().x, c.midScale, 0.01f);
    EXPECT_TRUE(receiver->at.empty());
    game.RunSeconds(0.25f + 3 * kFrame);
    ASSERT_EQ(receiver->at.size(), 1u);
    // The message may not come early, apart from a little rounding in the clock, and may come at
    // most four frames late.
    EXPECT_GE(receiver->at[0] - start, 0.5 - 1e-4);
    EXPECT_LE(receiver->at[0] - start, 0.5 + 4 * kFrame);
    EXPECT_NEAR(button->LocalScale().x, c.endScale, 0.01f);
    EXPECT_FALSE(press->IsPress);
    // Removal takes effect at the end of a frame, so one is run before the next case adds its own
    // press.
    game.World().Destroy(press);
    game.RunFrames(1);
  }
}

// The second press falls at 0.1 s, inside the 0.4 s that the first one takes. The further second
// of waiting leaves ample time for a second message to show up if the press had been queued.
TEST_F(PressFixture, ARunningPressSwallowsFurtherPresses) {
  auto* press = MakePress(game::TweenPress::ScaleType::ScaleIn_Out, 0.2f);
  press->Press();
  game.RunSeconds(0.1f);
  press->Press();
  game.RunSeconds(1.f);
  EXPECT_EQ(receiver->at.size(), 1u);
}

// The setting's 1 means the sound is off, so a click clip that is not played must not hold back
// the callback. The hint is checked before any frame runs, as it has to vanish with the press
// itself.
TEST_F(PressFixture, WithSoundOffTheMessageStillArrivesAndTheHintGoes) {
  game::Settings().SetInt(game::keys::IsSound, 1);
  auto* press = MakePress(game::TweenPress::ScaleType::ScaleIn_Out, 0.1f);
  press->PlaySoundClick = true;
  press->audioclick = engine::AudioClip("sfx/click");
  auto* hint = game.World().CreateObject("Hint");
  press->myHelp = hint;
  press->Press();
  EXPECT_FALSE(hint->ActiveSelf());
  game.RunSeconds(0.5f);
  EXPECT_EQ(receiver->at.size(), 1u);
}

// Both presses come within one frame, and only one may count. The size is sampled on every frame
// because its smallest value lies in the middle of the press; the thirty frames have to cover the
// whole 2 × 0.2 = 0.4 s for the final checks to hold.
TEST_F(PressFixture, SimplerButtonSquashesAndCallsBack) {
  auto* press = button->AddComponent<game::TweenPress2>();
  press->timeEff = 0.2f;
  press->EnableCallback = true;
  press->OJCallback = &receiver->Object();
  press->MessageCallback = "OnPressed";
  double start = game.World().Time().time;
  press->Press();
  press->Press();
  float smallest = 1;
  for (int i = 0; i < 30; ++i) {
    game.RunFrames(1);
    smallest = std::min(smallest, button->LocalScale().x);
  }
  // The way back starts on a delayed call at timeEff, racing the squash's last frames.
  EXPECT_LT(smallest, 0.85f);
  // The full squash is 0.8. The way back may cut it slightly short, so anything from 0.8 up to
  // 0.85 is accepted.
  EXPECT_GE(smallest, 0.8f);
  EXPECT_NEAR(button->LocalScale().x, 1.f, 0.01f);
  ASSERT_EQ(receiver->at.size(), 1u);
  EXPECT_NEAR(receiver->at[0] - start, 0.4, 2 * kFrame);
  EXPECT_FALSE(press->IsPress);
}

// The position is normalised: 0 is the bottom of the list and 1 the top. The test never sets
// scrollRect; after one frame the component has found the view on its own, two levels up from the
// item.
TEST(TweenScrollEff, ScrollsToTheTopOnceOnly) {
  testsupport::TestGame game;
  auto* list = game.World().CreateObject("List");
  auto* view = list->AddComponent<engine::ScrollView>();
  auto* item = game.World().CreateObject("Item", game.World().CreateObject("Content", list));
  auto* scroll = item->AddComponent<game::TweenScrollEff>();
  view->verticalNormalizedPosition = 0;
  game.RunFrames(1);
  ASSERT_EQ(scroll->scrollRect.Get(), view);

  scroll->Scroll();
  game.RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 1.f);
  EXPECT_FALSE(scroll->isFirst);

  // Moved away from the top first, since a second scroll would otherwise look the same as none. It
  // must stay at 0.3.
  view->SetVerticalNormalizedPosition(0.3f);
  scroll->Scroll();
  game.RunSeconds(1.1f);
  EXPECT_FLOAT_EQ(view->VerticalNormalizedPosition(), 0.3f);
}

}  // namespace

namespace {

// Taps through the scripted finger: the one-shot button, and the list button
// that must not fire on a scroll.
struct TapFixture : PressFixture {
  // Built from the base fixture's game, which exists by then because base members are constructed
  // first.
  engine::ScriptedPointer finger{game.World()};
  game::TweenPress* press = nullptr;
  void SetUp() override {
    PressFixture::SetUp();
    testsupport::AddMainCamera(game.World());
    // The box reaches 0.5 to each side of the button's centre, so every starting point in the list
    // test below lies on it. A tap that is refused there is refused by the list rules, not because
    // it missed.
    button->AddComponent<engine::BoxCollider2D>()->size = {1, 1};
    press = MakePress(game::TweenPress::ScaleType::ScaleIn_Out, 0.1f);
    finger.Frames(1);
  }
};

// The first press lasts 0.2 s and the finger waits 0.5 s, so the second tap comes when no press is
// running. What stops it is the collider that the first press switched off.
TEST_F(TapFixture, OneShotButtonReactsOnceAndItsMessageArrives) {
  press->DisableCollider = true;
  finger.Tap(*button);
  finger.Hold(0.5f);
  finger.Tap(*button);
  finger.Hold(0.5f);
  EXPECT_EQ(receiver->at.size(), 1u);
  EXPECT_FALSE(button->GetComponent<engine::Collider2D>()->Enabled());
}

TEST_F(TapFixture, InAListOnlyAStillTapInsideTheWindowCounts) {
  press->PressInUI = true;
  press->CheckTouchByX = true;
  auto* left = game.World().CreateObject("Min_x");
  auto* right = game.World().CreateObject("Max_x");
  left->SetPosition({-0.2f, 0});
  right->SetPosition({2, 0});
  press->Min_x = left;
  press->Max_x = right;
  struct Case {
    const char* label;
    engine::Vec2 from, to;
    std::size_t messages;
  };
  const Case cases[] = {
      {"still tap", {0, 0}, {0.1f, 0.1f}, 1},
      {"a scroll of half a unit", {0, 0.3f}, {0, -0.2f}, 0},
      {"starts left of the window", {-0.4f, 0}, {-0.4f, 0}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    receiver->at.clear();
    finger.Press(c.from);
    finger.MoveTo(c.to);
    finger.Release();
    // Longer than the 0.2 s press, so the same button is free again when the next case begins.
    finger.Hold(0.5f);
    EXPECT_EQ(receiver->at.size(), c.messages);
  }
}

}  // namespace
