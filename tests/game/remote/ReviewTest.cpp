// The store review prompt: asked for from the settings group (behind the
// grown-ups' gate), one second in, through the platform's rating card.
#include <gtest/gtest.h>

#include "engine/platform/StoreReview.h"
#include "game/base/ParentalGate.h"
#include "game/remote/appreview.h"
#include "game/shell/ShowButtonSetting.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using shelltest::ShellGame;

// The cast is unchecked, so this holds only while the platform's review service is the in-game
// one; it must be set before the call, as the pointer is dereferenced without a test.
engine::InGameStoreReview& Card() { return static_cast<engine::InGameStoreReview&>(*engine::Platform().review); }

// An ASSERT in here returns from this helper alone, and the calling test still goes on. The gate's
// digits are copied before the loop, so the presses cannot change the list being walked.
void OpenSettings(ShellGame& s) {
  ASSERT_TRUE(s.game.LoadScene("Home"));
  s.game.RunFrames(2);
  s.game.Find("SettingsGroup")->GetComponent<game::ShowButtonSetting>()->Setting();
  game::ParentalGate* gate = game::ParentalGate::Open();
  ASSERT_NE(gate, nullptr);
  for (int digit : std::vector<int>(gate->Code())) gate->Press(digit);
  s.game.RunSeconds(0.5f);
}

TEST(Review, TheStarOfTheSettingsGroupShowsTheRatingCardAndTheRoutineEndsWithIt) {
  ShellGame s;
  OpenSettings(s);
  s.game.Pointer().Tap(*s.game.Find("SettingsGroup/Items/RateFrame/Rate"));
  s.game.RunSeconds(0.5f);
  EXPECT_EQ(s.Count("Apppreview | Start() "), 1);
  // Half a second after the tap the card must still be hidden. The next wait allows one more
  // second, so the card has to come up within about 1.5 s of the tap.
  EXPECT_FALSE(Card().Card().visible) << "the request waits its second";
  ASSERT_TRUE(s.game.RunUntil([] { return Card().Card().visible; }, 1.f));
  Card().Rate(5);
  s.game.RunFrames(3);
  EXPECT_EQ(s.Count("Apppreview | review() 1"), 1);
  EXPECT_EQ(s.Count("Apppreview | review() end"), 1);
  EXPECT_EQ(s.game.World().FindComponentOfType<game::appreview>(), nullptr) << "its pass is over";
  EXPECT_FALSE(s.game.Find("SettingsGroup")->GetComponent<game::ShowButtonSetting>()->IsShow);
}

TEST(Review, OfflineTheRequestFailsQuietlyAndASceneLeftWithinASecondAsksNothing) {
  ShellGame s;
  OpenSettings(s);
  s.Device().networkReachable = false;
  s.game.Find("SettingsGroup")->GetComponent<game::ShowButtonSetting>()->OpenReview();
  s.game.RunSeconds(1.3f);
  EXPECT_EQ(s.Count("Apppreview | review() requestFlowOperation => error"), 1);
  EXPECT_FALSE(Card().Card().visible);

  s.Device().networkReachable = true;
  // This loads Home again, so the second half starts from a fresh settings group.
  OpenSettings(s);
  s.game.Find("SettingsGroup")->GetComponent<game::ShowButtonSetting>()->OpenReview();
  s.game.RunSeconds(0.5f);
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  // With the 0.5 s before the scene change this makes 2 s, well past the one-second wait.
  s.game.RunSeconds(1.5f);
  EXPECT_FALSE(Card().Card().visible);
  // The log spans both halves of the test: the count staying at 1 means that the second request
  // never failed, and the zero below that it never went through either.
  EXPECT_EQ(s.Count("Apppreview | review() requestFlowOperation => error"), 1);
  EXPECT_EQ(s.Count("Apppreview | review() 1"), 0);
}

}  // namespace
