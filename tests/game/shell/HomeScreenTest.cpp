// The home screen's surroundings: the terms screen of a first start, the
// intro, the settings group behind the grown-ups' gate, and the quit dialog
// that pauses a level.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIText.h"
#include "game/base/ParentalGate.h"
#include "game/shell/ShowButtonSetting.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
namespace fs = std::filesystem;
using shelltest::Overlap;
using shelltest::ShellGame;

// Answers the gate on screen as a parent would: the keys of its words, in order.
void AnswerGate(ShellGame& s) {
  // As in any helper, a failed ASSERT leaves only this function and the test goes on, so the
  // checks after a call have to catch an unanswered gate.
  game::ParentalGate* gate = game::ParentalGate::Open();
  ASSERT_NE(gate, nullptr) << "no gate on screen";
  // A copy, because the last correct key closes the gate while the loop is still using the digits.
  std::vector<int> code = gate->Code();
  // TapUi aims at the rectangle of the last layout, so a gate opened just now needs a frame before
  // its keys can be hit.
  s.game.RunFrames(1);  // laid out
  for (int digit : code) s.TapUi("ParentalGate/Panel/Keys/Key" + std::to_string(digit));
  s.game.RunFrames(1);
}

TEST(Terms, AFirstStartShowsTheTermsAndOkLeadsThroughTheOpeningToHomeOnce) {
  // The process id keeps test processes that run side by side out of each other's saved settings.
  fs::path folder = fs::temp_directory_path() / ("tinyday-terms-" + std::to_string(::getpid()));
  // An earlier run that stopped at a failed ASSERT may have left its folder behind, and an
  // acceptance saved in there would skip the terms.
  fs::remove_all(folder);
  testsupport::TestGameOptions onFolder;
  onFolder.dataDir = folder;
  {
    // With false the fixture does not write the acceptance itself. The braces end this game before
    // the second one opens the same folder.
    ShellGame s(onFolder, /*termsAccepted=*/false);
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    s.game.RunFrames(2);
    EXPECT_EQ(s.Scene(), "TermOfUse");
    s.game.RunSeconds(4.f);
    EXPECT_EQ(s.Scene(), "TermOfUse") << "the terms wait for their OK, whatever the music object does";
    s.TapUi("Canvas/Panel/OK");
    s.game.RunFrames(1);
    EXPECT_EQ(s.Scene(), "HomeLoading");
    // The failed wait still uses up its 2.8 s, so the next one checks that Home arrives between
    // 2.8 and 3.3 s after the opening began.
    EXPECT_FALSE(s.ReachScene("Home", 2.8f)) << "the opening lasts its 3 s";
    EXPECT_TRUE(s.ReachScene("Home", 0.5f));
    EXPECT_TRUE(s.game.Log().Errors().empty());
  }
  {
    // Again false, so the acceptance can only come from what the first game saved in the folder.
    ShellGame s(onFolder, /*termsAccepted=*/false);
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    s.game.RunFrames(2);
    EXPECT_EQ(s.Scene(), "HomeLoading") << "a later start goes straight on";
  }
  fs::remove_all(folder);
}

TEST(Terms, TheHomePageOpensOnlyBehindTheGate) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("TermOfUse"));
  s.game.RunFrames(2);
  s.TapUi("Canvas/Panel/HomePage");
  ASSERT_NE(game::ParentalGate::Open(), nullptr);
  EXPECT_TRUE(s.Device().openedUrls.empty());
  s.TapUi("ParentalGate/Panel/Close");
  s.game.RunFrames(1);
  EXPECT_EQ(game::ParentalGate::Open(), nullptr) << "cancelled: back where the child was";
  EXPECT_TRUE(s.Device().openedUrls.empty());
  s.game.RunSeconds(0.5f);  // taps reach the scene again

  s.TapUi("Canvas/Panel/HomePage");
  AnswerGate(s);
  ASSERT_EQ(s.Device().openedUrls.size(), 1u);
  EXPECT_EQ(s.Device().openedUrls[0], engine::Platform().config.homePageUrl);
  EXPECT_EQ(s.Scene(), "TermOfUse");
}

// A child hammering the screen: taps anywhere, the gate's keys among them.
// Each time the wrong tries shut the gate, the lock is lifted by hand, so the
// hammering goes on against the keypad itself.
TEST(ParentalGate, ASeededRunOfRandomTapsNeverOpensAnAddress) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("TermOfUse"));
  s.game.RunFrames(2);
  engine::Random::Seed(2024);
  int gatesSeen = 0, lockouts = 0;
  for (int round = 0; round < 400; ++round) {
    if (!game::ParentalGate::Open()) {
      s.game.RunSeconds(0.5f);  // the taps after a closing are caught
      s.TapUi("Canvas/Panel/HomePage");
      if (!game::ParentalGate::Open()) {
        ++lockouts;
        s.Store().SetString("GateLockedUntil", "");
        s.game.RunSeconds(1.7f);  // the waiting picture goes
        s.TapUi("Canvas/Panel/HomePage");
      }
      gatesSeen += game::ParentalGate::Open() != nullptr;
    }
    float x = engine::Random::Range(-5.f, 5.f), y = engine::Random::Range(-3.f, 3.f);
    s.game.Pointer().Tap(engine::Vec2{x, y});
  }
  EXPECT_GT(gatesSeen, 20) << "the run must really meet the gate";
  EXPECT_GT(lockouts, 0) << "and its wrong tries shut it";
  EXPECT_TRUE(s.Device().openedUrls.empty());
  EXPECT_EQ(s.Scene(), "TermOfUse") << "and the OK under the gate was never reached through it";
}

// A parent's quick taps meant for the keys must not land on what the gate
// covered: for half a second after it closes (answered or not) no tap reaches
// the scene, and then taps work again.
TEST(ParentalGate, TapsThatFollowItsClosingNeverReachTheSceneUnderIt) {
  struct Case {
    const char* name;
    const char* scene;
    bool answered;
    std::function<void(ShellGame&)> openGate, tapUnder;
    std::function<bool(ShellGame&)> reached;  // what the tap under it does
  };
  auto termsOk = [](ShellGame& s) { s.TapUi("Canvas/Panel/OK"); };
  auto termsAccepted = [](ShellGame& s) { return s.Store().GetInt("TermOfUseAccepted", 0) == 1; };
  auto homePage = [](ShellGame& s) { s.TapUi("Canvas/Panel/HomePage"); };
  auto play = [](ShellGame& s) { s.game.Pointer().Tap(*s.game.Find("Play")); };
  auto settings = [](ShellGame& s) {
    s.game.Pointer().Tap(*s.game.Find("SettingsFrame/Settings"));
    s.game.RunSeconds(0.3f);  // its press effect
  };
  auto loading = [](ShellGame& s) { return s.ReachScene("Loading", 1.5f); };
  const Case cases[] = {
      {"the terms' OK after the answer", "TermOfUse", true, homePage, termsOk, termsAccepted},
      {"the terms' OK after a wrong key", "TermOfUse", false, homePage, termsOk, termsAccepted},
      {"home's play after the answer", "Home", true, settings, play, loading},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ShellGame s({}, /*termsAccepted=*/false);
    ASSERT_TRUE(s.game.LoadScene(c.scene));
    s.game.RunFrames(2);
    c.openGate(s);
    if (c.answered) {
      AnswerGate(s);
    } else {
      game::ParentalGate* gate = game::ParentalGate::Open();
      ASSERT_NE(gate, nullptr);
      s.game.RunFrames(1);
      s.TapUi("ParentalGate/Panel/Keys/Key" + std::to_string(gate->Code()[0] % 9 + 1));
    }
    ASSERT_EQ(game::ParentalGate::Open(), nullptr);
    c.tapUnder(s);
    s.game.RunSeconds(0.2f);
    c.tapUnder(s);
    EXPECT_FALSE(c.reached(s)) << "a tap within half a second of the closing";
    s.game.RunSeconds(0.3f);
    c.tapUnder(s);
    EXPECT_TRUE(c.reached(s)) << "and after it, the scene takes taps again";
    EXPECT_TRUE(s.game.Log().Errors().empty());
  }
}

// The wall clock pinned to `start` and moving with the world's own clock, as
// in a recorded run, so a test can let a minute pass.
struct PinnedWallClock {
  explicit PinnedWallClock(std::int64_t start) { engine::WallClock::PinTo({start, 0}); }
  ~PinnedWallClock() { engine::WallClock::Unpin(); }
};

// Three wrong tries in a row shut the gate for a minute: asked meanwhile it
// shows a waiting picture without a word, in any scene and after a restart;
// a right answer starts the count again, and a clock set back never shuts a
// parent out for good.
TEST(ParentalGate, ThreeWrongTriesInARowShutItForAMinuteAcrossScenesAndRestarts) {
  fs::path folder = fs::temp_directory_path() / ("tinyday-gate-lock-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  testsupport::TestGameOptions onFolder;
  onFolder.dataDir = folder;
  const std::int64_t start = 1'900'000'000;  // past 2038: the end is kept as a text, not a 32-bit int
  double firstRun = 0;
  auto wrongTry = [](ShellGame& s) {
    game::ParentalGate::Ask([] { ADD_FAILURE() << "passed by a wrong key"; });
    game::ParentalGate* gate = game::ParentalGate::Open();
    ASSERT_NE(gate, nullptr) << "the gate opens for a try";
    gate->Press(gate->Code()[0] % 9 + 1);
    s.game.RunSeconds(0.6f);
  };
  auto waitingPictureShows = [](ShellGame& s) {
    int passes = 0;
    game::ParentalGate::Ask([&] { ++passes; });
    s.game.RunFrames(1);
    engine::GameObject* wait = s.game.Find("GateWait");
    bool shows = game::ParentalGate::Open() == nullptr && wait && wait->ActiveInHierarchy() &&
                 wait->GetComponentsInChildren<engine::UIText>().empty() && passes == 0;
    s.game.RunSeconds(1.7f);
    EXPECT_EQ(s.game.Find("GateWait"), nullptr) << "the picture goes by itself";
    return shows;
  };
  {
    PinnedWallClock clock(start);
    ShellGame s(onFolder);
    ASSERT_TRUE(s.game.LoadScene("TermOfUse"));
    s.game.RunFrames(2);
    wrongTry(s);
    wrongTry(s);
    s.TapUi("Canvas/Panel/HomePage");
    AnswerGate(s);  // a right answer: the count starts again
    ASSERT_EQ(s.Device().openedUrls.size(), 1u);
    s.game.RunSeconds(0.6f);
    wrongTry(s);
    wrongTry(s);
    EXPECT_FALSE(waitingPictureShows(s)) << "two wrong tries since the answer do not shut it";
    game::ParentalGate::Open()->Cancel();  // closing without an answer is no try
    s.game.RunSeconds(0.6f);
    wrongTry(s);
    EXPECT_TRUE(waitingPictureShows(s)) << "the third wrong try in a row shuts it";
    s.TapUi("Canvas/Panel/HomePage");
    EXPECT_EQ(game::ParentalGate::Open(), nullptr) << "the home page button meets the waiting picture too";
    EXPECT_NE(s.game.Find("GateWait"), nullptr);
    s.game.RunSeconds(1.7f);

    ASSERT_TRUE(s.game.LoadScene("Home"));
    s.game.RunFrames(2);
    s.game.Pointer().Tap(*s.game.Find("SettingsFrame/Settings"));
    s.game.RunSeconds(0.3f);  // its press effect
    EXPECT_EQ(game::ParentalGate::Open(), nullptr) << "a scene change does not open it";
    EXPECT_NE(s.game.Find("GateWait"), nullptr);
    s.game.RunSeconds(1.5f);
    EXPECT_EQ(s.Device().openedUrls.size(), 1u);
    firstRun = s.game.World().Time().unscaledTime;
  }
  {
    PinnedWallClock clock(start + static_cast<std::int64_t>(firstRun));
    ShellGame s(onFolder);
    ASSERT_TRUE(s.game.LoadScene("Home"));
    s.game.RunFrames(2);
    EXPECT_TRUE(waitingPictureShows(s)) << "nor does a restart";
    s.game.RunSeconds(60.f);
    game::ParentalGate::Ask([] {});
    EXPECT_NE(game::ParentalGate::Open(), nullptr) << "a minute on, the gate opens again";
    game::ParentalGate::Open()->Cancel();
    s.game.RunSeconds(0.6f);
    // A lock that ends later than a minute from now is no lock this game set.
    s.Store().SetString("GateLockedUntil", std::to_string(start + 3600));
    game::ParentalGate::Ask([] {});
    EXPECT_NE(game::ParentalGate::Open(), nullptr) << "a clock set back shuts no parent out";
    EXPECT_TRUE(s.game.Log().Errors().empty());
  }
  fs::remove_all(folder);
}

TEST(ParentalGate, AWrongKeyClosesTheGateAndAGateIsNeverStacked) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("TermOfUse"));
  s.game.RunFrames(2);
  int passes = 0;
  // The two callbacks add different amounts, so the sum tells which one ran: 1 the first, 100 the
  // second, 101 both. Here it must stay 0.
  game::ParentalGate::Ask([&] { ++passes; });
  game::ParentalGate::Ask([&] { passes += 100; });
  EXPECT_EQ(s.game.World().FindComponentsOfType<game::ParentalGate>().size(), 1u);
  game::ParentalGate* gate = game::ParentalGate::Open();
  std::vector<int> code = gate->Code();
  // An ASSERT, since the lines below index into the code.
  ASSERT_EQ(code.size(), 3u);
  gate->Press(code[0]);
  // For a digit from 1 to 9 this gives the next one, with 9 turning into 1: 4 % 9 + 1 = 5 and 9 %
  // 9 + 1 = 1. The first key was right, so this also shows that a good start does not excuse a
  // later mistake.
  gate->Press(code[1] % 9 + 1);  // any other digit
  s.game.RunFrames(1);
  EXPECT_EQ(game::ParentalGate::Open(), nullptr);
  EXPECT_EQ(passes, 0);
}

TEST(HomeScreen, TheSettingsGroupOpensBehindTheGateAndTogglesItsAnimation) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Home"));
  s.game.RunFrames(2);
  auto* group = s.game.Find("SettingsGroup")->GetComponent<game::ShowButtonSetting>();
  auto* animator = s.game.Find("SettingsGroup")->GetComponent<engine::Animator>();
  s.game.Pointer().Tap(*s.game.Find("SettingsFrame/Settings"));
  s.game.RunSeconds(0.3f);
  EXPECT_EQ(animator->GetInteger("state"), 0) << "nothing opens before the gate is answered";
  AnswerGate(s);
  EXPECT_TRUE(group->IsShow);
  // The animator's state is 0 until the group is first opened, 1 when open and 2 when closed
  // again; it does not go back to 0.
  EXPECT_EQ(animator->GetInteger("state"), 1);
  // The items are switched by the animation and not by the call, so they are checked after it has
  // had time to play.
  s.game.RunSeconds(0.5f);
  EXPECT_TRUE(s.game.Find("SettingsGroup/Items")->ActiveSelf());
  // Closing asks for no gate: the state changes within the call. Opening again below does need an
  // answer.
  group->Setting();
  EXPECT_EQ(animator->GetInteger("state"), 2);
  s.game.RunSeconds(0.5f);
  EXPECT_FALSE(s.game.Find("SettingsGroup/Items")->ActiveSelf());
  group->Setting();
  AnswerGate(s);
  EXPECT_EQ(animator->GetInteger("state"), 1) << "open, closed, open";
}

TEST(HomeScreen, TheIntroWaitsForBothVoiceLinesAlsoWithSoundOffAndRemovesItself) {
  ShellGame s;
  // Written before the scene loads, so the intro finds the setting in place from its first frame.
  s.Store().SetInt("IsSound", 1);
  ASSERT_TRUE(s.game.LoadScene("Home"));
  float first = engine::SoundLength("voice/molly/intro_1");
  float second = engine::SoundLength("voice/molly/intro_2");
  // Guards the timing below: with a missing or nearly empty clip the test would no longer show
  // that the intro waits for the voice.
  ASSERT_GT(first, 0.5f);
  ASSERT_GT(second, 0.5f);
  // 1 s walk in, 1 s popup growth, the two lines, 1 s, then the popup goes.
  float closesAt = 2 + first + second + 1;
  // The closing time is bracketed by 0.2 s on either side. With lines of 1.5 and 2 s it would be 2
  // + 1.5 + 2 + 1 = 6.5 s, with the popup still there at 6.3 s and gone at 6.7 s.
  s.game.RunSeconds(closesAt - 0.2f);
  EXPECT_NE(s.game.Find("Intro/Popup"), nullptr);
  EXPECT_EQ(s.Count("ShowPopup 0"), 1);
  s.game.RunSeconds(0.4f);
  EXPECT_EQ(s.game.Find("Intro/Popup"), nullptr);
  // The popup goes first and the Intro object later, so the rest gets its own wait, up to 1.4 s
  // after the closing time.
  s.game.RunSeconds(1.2f);
  EXPECT_EQ(s.game.Find("Intro"), nullptr) << "the intro and its character are gone";
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

// Where a sprite is drawn, in world units, grown by `grow` about its pivot.
engine::Rect Drawn(const engine::GameObject& o, float grow = 1) {
  auto* sprite = o.GetComponent<engine::SpriteRenderer>();
  engine::Vec2 size = engine::Vec2::Scale(sprite->DrawSize(), o.LossyScale()) * grow;
  size = {std::abs(size.x), std::abs(size.y)};
  engine::Vec2 at = o.Position();
  return {at.x - sprite->pivot.x * size.x, at.y - sprite->pivot.y * size.y, size.x, size.y};
}

bool InIntro(const engine::GameObject* o) {
  for (; o; o = o->Parent())
    if (o->Name() == "Intro") return true;
  return false;
}

TEST(HomeScreen, TheIntroKeepsClearOfTheTitleAndPlayButtonAndItsBoardHidesUnderAPopup) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Home"));
  s.game.RunFrames(1);
  // As large as their idle swells make them.
  const engine::Rect title = Drawn(*s.game.Find("TitleFrame/Title"), 1.1f);
  const engine::Rect play = Drawn(*s.game.Find("Play"), 1.3f);
  // Molly walks in, then her board grows: every picture of the intro, all the way.
  for (int step = 0; step < 14; ++step) {
    s.game.RunSeconds(0.2f);
    for (auto* sprite : s.game.World().FindComponentsOfType<engine::SpriteRenderer>()) {
      const engine::GameObject& o = sprite->Object();
      if (!InIntro(&o) || !o.ActiveInHierarchy()) continue;
      const engine::Rect r = Drawn(o);
      EXPECT_FALSE(Overlap(r, title)) << engine::PathOf(o) << " covers the title at " << step;
      EXPECT_FALSE(Overlap(r, play)) << engine::PathOf(o) << " meets the play button at " << step;
    }
  }
  engine::GameObject* board = s.game.Find("Intro/Popup");
  ASSERT_NE(board, nullptr);
  ASSERT_TRUE(board->ActiveInHierarchy());

  // A popup dims the screen: the board stays out of sight behind it, and comes back after.
  s.game.Pointer().Tap(*s.game.Find("SettingsFrame/Settings"));
  s.game.RunSeconds(0.3f);  // the press effect, then the gate
  ASSERT_NE(game::ParentalGate::Open(), nullptr);
  EXPECT_FALSE(board->ActiveInHierarchy()) << "behind the grown-ups' gate";
  s.TapUi("ParentalGate/Panel/Close");
  s.game.RunFrames(2);
  EXPECT_TRUE(board->ActiveInHierarchy());
  s.PressBack();
  s.game.RunFrames(2);
  EXPECT_FALSE(board->ActiveInHierarchy()) << "behind the quit dialog";
  s.PressBack();
  s.game.RunFrames(2);
  EXPECT_TRUE(board->ActiveInHierarchy());
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

// A level stand-in with the quit dialog, a UI button, a sprite button resting
// at clock 0, and a looping sound.
void WriteLevelWithDialog(ShellGame& s) {
  // Replaces the bare Play3 that the fixture wrote in its own asset folder, so it must run before
  // the scene is loaded. The stream is a temporary and closes at the end of the statement, which
  // puts the whole text on disk by then.
  std::ofstream(s.root / "scenes" / "Play3.json") << R"({"objects": [
    {"name": "Controller", "components": [{"type": "ButtonControl"}]},
    {"name": "Tune", "components": [{"type": "AudioSource", "clip": "test/praise_a", "loop": true, "playOnAwake": true}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Home", "components": [{"type": "RectTransform", "anchor": [0, 1], "position": [80, -80], "size": [100, 100]},
        {"type": "UIImage"}, {"type": "UIButton", "onClick": [{"target": "Controller", "method": "HideBanner"}]}]}]},
    {"template": "shell/QuitDialog", "set": {":FullScreen": {"EnableBanner": true}}}]})";
}

TEST(QuitDialog, TheBackKeyPausesALevelClockAudioAndInputAndContinueResumesIt) {
  ShellGame s;
  WriteLevelWithDialog(s);
  ASSERT_TRUE(s.game.LoadScene("Play3"));
  s.game.RunFrames(2);
  auto* tune = s.game.Find("Tune")->GetComponent<engine::AudioSource>();
  ASSERT_TRUE(tune->IsPlaying());
  int homeClicks = 0;
  // Counts clicks next to the button's own HideBanner handler, which stays in place.
  s.game.Find("Canvas/Home")->GetComponent<engine::UIButton>()->AddListener([&] { ++homeClicks; });

  s.PressBack();
  EXPECT_EQ(s.game.World().Time().timeScale, 0.f);
  EXPECT_TRUE(engine::Audio::Paused());
  EXPECT_TRUE(s.game.Find("QuitDialog/Dialog")->ActiveSelf());
  EXPECT_FALSE(s.game.Find("Canvas")->GetComponent<engine::Canvas>()->receivesInput);
  // One frame for the dialog to be laid out, since both taps below aim at positions from the last
  // layout.
  s.game.RunFrames(1);
  // The tap goes to the button's place on the screen and does not call the button, so a count of 0
  // shows that the canvas ignored it.
  s.TapUi("Canvas/Home");
  EXPECT_EQ(homeClicks, 0) << "the scene's UI rests under the dialog";

  // The dialog has to take this tap while the clock stands at 0, so its buttons must not depend on
  // game time.
  s.TapUi("QuitDialog/Dialog/Panel/Continue");
  EXPECT_EQ(s.game.World().Time().timeScale, 1.f);
  EXPECT_FALSE(engine::Audio::Paused());
  EXPECT_TRUE(tune->IsPlaying());
  EXPECT_FALSE(s.game.Find("QuitDialog/Dialog")->ActiveSelf());
  EXPECT_TRUE(s.game.Find("Canvas")->GetComponent<engine::Canvas>()->receivesInput);
  s.game.RunFrames(1);
  s.TapUi("Canvas/Home");
  // Exactly 1: the tap made during the pause was dropped and not kept for later.
  EXPECT_EQ(homeClicks, 1);
  EXPECT_FALSE(s.Device().QuitRequested());
}

TEST(QuitDialog, BackTwiceBringsTheBannerBackAfterThreeSecondsAndQuitEndsTheGame) {
  ShellGame s;
  WriteLevelWithDialog(s);
  // Starts at Boot, as a real start does, so that the banner is loaded and under the manager's
  // control by the time Home asks for it.
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 3.5f));
  // Home shows its banner only after 3 s, and the dialog can hide it only once it is there.
  s.game.RunSeconds(3.5f);
  ASSERT_TRUE(s.BannerVisible());
  s.PressBack();
  EXPECT_FALSE(s.BannerVisible());
  // The second press closes the dialog, and the three seconds count from here: still hidden at 2.8
  // s, visible at 3.2 s.
  s.PressBack();
  EXPECT_EQ(s.game.World().Time().timeScale, 1.f);
  s.game.RunSeconds(2.8f);
  EXPECT_FALSE(s.BannerVisible());
  s.game.RunSeconds(0.4f);
  EXPECT_TRUE(s.BannerVisible());

  s.PressBack();
  s.game.RunFrames(1);
  s.TapUi("QuitDialog/Dialog/Panel/Quit");
  EXPECT_TRUE(s.Device().QuitRequested());
  // Quitting also sets the clock going again and does not leave it at the dialog's 0.
  EXPECT_EQ(s.game.World().Time().timeScale, 1.f);
}

}  // namespace

namespace {

// The back key opens the quit dialog in every scene a child can reach, levels
// included: each scene file carries the dialog's template. (Boot hands over in
// its first frame; dev/ scenes are for developers.)
TEST(QuitDialog, EverySceneCarriesIt) {
  testsupport::TestGame game;  // sets the asset roots: {generated, source}
  // The last root is the source tree, so the scenes are checked as they were written and not as
  // generated copies.
  const fs::path scenes = engine::Paths::AssetRoots().back() / "scenes";
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(scenes)) {
    // The iterator does not go into subfolders, which is what leaves the dev/ scenes out.
    if (entry.path().extension() != ".json" || entry.path().stem() == "Boot") continue;
    // The file is searched as plain text, with the quotes as part of the pattern, so a longer
    // template name that only contains this one does not count.
    std::ifstream in(entry.path());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A level scene has it through the level frame it stands in.
    EXPECT_TRUE(text.find("\"shell/QuitDialog\"") != std::string::npos ||
                text.find("\"levels/Level\"") != std::string::npos)
        << entry.path().filename() << " has no quit dialog: add { \"template\": \"shell/QuitDialog\" } to its objects";
    ++checked;
  }
  // A loop that met no scenes would pass without checking anything; this floor turns that into a
  // failure.
  EXPECT_GE(checked, 10);
  // Level scenes pass above merely by naming the frame, so the frame itself must carry the dialog.
  // If the file cannot be opened the text stays empty and the check fails.
  std::ifstream frame(engine::Paths::AssetRoots().back() / "templates" / "levels" / "Level.json");
  std::string text((std::istreambuf_iterator<char>(frame)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"shell/QuitDialog\""), std::string::npos) << "the level frame carries the dialog";
}

}  // namespace
