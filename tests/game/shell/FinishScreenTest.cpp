// The end of a level: checklist, then the finish popup, and the star draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/PopupFinishScreen.h"
#include "game/shell/SoundEffect.h"
#include "tests/support/TestGame.h"

namespace {

// Builds the end of a level by hand instead of loading a scene. The checklist is created but not
// handed to the finish screen, so a test gets the short route to the popup unless it sets
// PopupChecklist itself.
struct FinishFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* next = nullptr;
  engine::GameObject* checklist = nullptr;
  engine::GameObject* popup = nullptr;
  game::FinishScreen* finish = nullptr;
  engine::AudioSource* player = nullptr;
  std::vector<std::string> played;  // the scene sound player's clips, in order

  void SetUp() override {
    auto& w = game.World();
    engine::GameObject* screen = w.CreateObject("BGScreen");
    player = screen->AddComponent<engine::AudioSource>();
    auto* sounds = screen->AddComponent<game::SoundEffect>();
    sounds->audio_showChecklist = engine::AudioClip("sfx/click");
    sounds->audio_Finish = engine::AudioClip("music/finish");
    next = w.CreateObject("btNext");
    checklist = w.CreateObject("Checklist");
    // Both popups start hidden, so finding one active later shows that the finish screen opened
    // it.
    checklist->SetActive(false);
    popup = w.CreateObject("Finish");
    popup->SetActive(false);
    finish = w.CreateObject("FinishScreen")->AddComponent<game::FinishScreen>();
    finish->btNext = next;
    finish->PopupFinish = popup;
  }
  // The clip the player was last given, once per call.
  void Heard() {
    if (player->IsPlaying()) played.push_back(player->clip.name);
    player->Stop();
  }
};

TEST_F(FinishFixture, WithoutChecklistTheFinishPopupShowsAtOnceWithItsClip) {
  finish->Finish();
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_FALSE(next->ActiveSelf());
  Heard();
  EXPECT_EQ(played, std::vector<std::string>{"music/finish"});
  EXPECT_TRUE(game.Log().Errors().empty());
}

TEST_F(FinishFixture, ChecklistFirstThenTheFinishPopupOneSecondAfterTheCall) {
  finish->PopupChecklist = checklist;
  finish->Finish();
  EXPECT_TRUE(checklist->ActiveSelf());
  EXPECT_FALSE(popup->ActiveSelf());
  Heard();
  EXPECT_EQ(played, std::vector<std::string>{"sfx/click"});

  game.RunSeconds(3);  // the checklist waits for the child, however long
  EXPECT_FALSE(popup->ActiveSelf());
  finish->Call_ShowPopupFinish();
  EXPECT_TRUE(game.Log().Contains("Call_ShowPopupFinish"));
  // Together with the 0.2 s below this brackets the one second delay: hidden at 0.9 s, shown at
  // 1.1 s. Until then the next button stays visible.
  game.RunSeconds(0.9f);
  EXPECT_FALSE(popup->ActiveSelf());
  EXPECT_TRUE(next->ActiveSelf());
  game.RunSeconds(0.2f);
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_FALSE(checklist->ActiveSelf());
  EXPECT_FALSE(next->ActiveSelf());
  Heard();
  EXPECT_EQ(played, (std::vector<std::string>{"sfx/click", "music/finish"}));
}

TEST_F(FinishFixture, AMissingSoundPlayerStillEndsTheLevelAndSaysWhy) {
  game.World().Destroy(game.World().FindByName("BGScreen"));
  // Lets the removal take effect before the level ends.
  game.RunFrames(1);
  finish->Finish();
  EXPECT_TRUE(popup->ActiveSelf());
  EXPECT_EQ(game.Log().Errors().size(), 1u);
}

// The popup hides its third star exactly when its draw from [0, 3) is 2.
TEST(PopupFinishScreen, HidesTheThirdStarOnADrawOfTwo) {
  testsupport::TestGame game;
  int twoStars = 0;
  constexpr int kRuns = 30;
  for (int seed = 1; seed <= kRuns; ++seed) {
    engine::Random::Seed(seed);
    // Draws what the popup should draw, then seeds again so the popup gets the same number. This
    // holds only while the popup's draw is the first one after the seed.
    bool expectTwo = engine::Random::Range(0, 3) == 2;
    engine::Random::Seed(seed);
    auto* popup = game.World().CreateObject("Popup");
    auto* star = game.World().CreateObject("Star3", popup);
    popup->AddComponent<game::PopupFinishScreen>()->Star3 = star;
    // The star is assigned after the component is added, so the draw has to be acted on in this
    // frame, not on adding.
    game.RunFrames(1);
    EXPECT_EQ(star->ActiveSelf(), !expectTwo) << "seed " << seed;
    twoStars += star->ActiveSelf() ? 0 : 1;
    game.World().Destroy(popup);
  }
  // Both looks occur, the two-star one about one time in three.
  EXPECT_GT(twoStars, 3);
  // Thirty runs at one in three give about 10. The seeds are fixed, so the count is the same on
  // each run and the wide bounds only catch a draw that is badly off.
  EXPECT_LT(twoStars, 20);
}

}  // namespace
