// The level frame every level stands in: the in-level home and replay buttons,
// and the finish popup's next button set by the level's number. Played on
// the real scenes of level 9 and of the last row of the level table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Services.h"
#include "engine/render/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "game/base/Settings.h"
#include "game/levels/kit/LevelFrame.h"
#include "game/effects/EffDoneAction.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/Route.h"
#include "tests/support/LevelFixture.h"

namespace {

template <int N>
struct LevelFrameOf : testsupport::LevelFixture {
  LevelFrameOf() : LevelFixture(N) {}
  std::vector<std::string> loaded;
  void SetUp() override {
    LevelFixture::SetUp();
    engine::SceneManager::Get()->AddLoadedListener([this](const std::string& name) { loaded.push_back(name); });
  }
  // Calls Finish directly instead of playing the level through. The second of running time lets
  // the popup settle before its buttons are tapped or measured.
  void OpenFinishPopup() {
    Get("Level/FinishScreen").GetComponent<game::FinishScreen>()->Finish();
    game.RunSeconds(1);  // the popup grows in
  }
};
using Level9Frame = LevelFrameOf<9>;
using LastLevelFrame = LevelFrameOf<game::kLevelCount>;

TEST_F(Level9Frame, ReplayReloadsTheLevelAtOnceWithoutTheLoadingScene) {
  // Bella must be touchable first: only then does her being untouchable after the tap show that
  // the level was reset.
  game.RunSeconds(3);  // Bella has walked in
  ASSERT_TRUE(Touchable(Get("gr1/Bella")));
  TapUi(Get("Level/Canvas/Corner/BtnReplay"));
  game.RunFrames(2);
  // Comparing the whole list also catches a detour, since a "Loading" entry before "Play9" would
  // fail it.
  EXPECT_EQ(loaded, std::vector<std::string>{"Play9"});
  EXPECT_FALSE(Touchable(Get("gr1/Bella"))) << "a fresh level: Bella walks in again";
}

TEST_F(Level9Frame, HomeGoesHome) {
  TapUi(Get("Level/Canvas/Corner/BtnHome"));
  game.RunFrames(2);
  EXPECT_EQ(loaded, std::vector<std::string>{"Home"});
}

TEST_F(Level9Frame, TheFinishPopupTakesOverTheCornerButtons) {
  EXPECT_TRUE(Get("Level/Canvas/Corner").ActiveInHierarchy());
  OpenFinishPopup();
  EXPECT_TRUE(Get("Level/Canvas/PopupFinish").ActiveInHierarchy());
  EXPECT_FALSE(Get("Level/Canvas/Corner").ActiveInHierarchy());
  TapUi(Get("Level/Canvas/PopupFinish/Panel/BtnReplay"));
  game.RunFrames(2);
  EXPECT_EQ(loaded, std::vector<std::string>{"Play9"});
}

// A level's last step asks for the finish a while ahead; the wait is the
// finish screen's, so it stands when the step that asked is gone, and the
// pause (the quit dialog) holds it.
TEST_F(Level9Frame, AFinishAfterADelayOutlivesItsStepAndWaitsOutThePause) {
  engine::Ref<game::FinishScreen> finish = Get("Level/FinishScreen").GetComponent<game::FinishScreen>();
  auto& popup = Get("Level/Canvas/PopupFinish");
  game::FinishLevelAfter(finish, 2.f);
  game.World().Destroy(&Get("gr1"));
  game.World().Time().timeScale = 0;
  game.RunSeconds(5);
  game.World().Time().timeScale = 1;
  game.RunSeconds(1.9f);
  EXPECT_FALSE(popup.ActiveInHierarchy());
  game.RunSeconds(0.2f);
  EXPECT_TRUE(popup.ActiveInHierarchy());
  game::FinishLevelAfter({}, 1.f);  // no finish screen wired: nothing, no crash
  game.RunSeconds(1.1f);
}

TEST_F(LastLevelFrame, AfterTheLastLevelTheNextButtonHidesAndNothingIsLogged) {
  OpenFinishPopup();
  EXPECT_FALSE(Get("Level/Canvas/PopupFinish/Panel/BtnNext").ActiveInHierarchy());
  auto* home = Get("Level/Canvas/PopupFinish/Panel/BtnHome").GetComponent<engine::RectTransform>();
  auto* replay = Get("Level/Canvas/PopupFinish/Panel/BtnReplay").GetComponent<engine::RectTransform>();
  EXPECT_TRUE(home->Object().ActiveInHierarchy());
  EXPECT_FLOAT_EQ(home->position.x, -replay->position.x) << "home and replay close ranks in the middle";
  EXPECT_LT(home->position.x, 0.f);
}

TEST_F(Level9Frame, AStepThatDoesNotHappenIsReportedByName) {
  // Has to succeed first, because the report of the missed step quotes the last step that
  // happened.
  Step("Bella walks in", [&] { return Touchable(Get("gr1/Bella")); }, 4);
  try {
    Step("the moon rises", [] { return false; }, 0.5f);
    // Reached only if Step returns instead of throwing StepMissed.
    ADD_FAILURE() << "a missed step must end the test";
  } catch (const testsupport::StepMissed& missed) {
    std::string text = missed.what();
    EXPECT_NE(text.find("\"the moon rises\" did not happen within 0.5 s"), std::string::npos) << text;
    EXPECT_NE(text.find("the last step that happened: \"Bella walks in\""), std::string::npos) << text;
  }
}

// Level 9's next button starts level 10 the usual way in: unlocked, through
// the loading scene.
TEST_F(Level9Frame, TheNextButtonStartsTheFollowingLevel) {
  OpenFinishPopup();
  auto& next = Get("Level/Canvas/PopupFinish/Panel/BtnNext");
  ASSERT_TRUE(next.ActiveInHierarchy());
  TapUi(next);
  game.RunFrames(2);
  // Stops the test here if nothing was loaded, as front() on an empty vector is undefined.
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(loaded.front(), "Loading");
  EXPECT_EQ(game::Settings().GetInt(game::keys::UnlockLevel(10), 0), 1);
}

}  // namespace

namespace {

// What the kit and the drag reach by type, on a level reached the usual way
// (the music object "BG" from the start-up scene): the touch sound of a
// picked-up item, the frame's prompt voice and completion effects.
TEST(LevelFrameParts, APickUpSoundsTheTouchAndAStepItsPraiseAndEffect) {
  testsupport::TestGame game;
  engine::Platform().settings->SetInt("TermOfUseAccepted", 1);
  ASSERT_TRUE(game.LoadScene("Boot"));
  ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::Get()->ActiveSceneName() == "Home"; }, 4));
  ASSERT_TRUE(game.LoadScene("Play9"));
  auto* frame = game::LevelFrame::Of(game.World());
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->effects.Get(), nullptr);
  ASSERT_NE(frame->promptVoice.Get(), nullptr);

  engine::GameObject* bella = game.Find("gr1/Bella");
  auto* bellaArea = bella->GetComponent<engine::Collider2D>();
  ASSERT_TRUE(game.RunUntil([&] { return bellaArea->Enabled(); }, 4)) << "Bella walks in";
  auto* touch = game.Find("BG/Touch")->GetComponent<engine::AudioSource>();
  EXPECT_FALSE(touch->IsPlaying());
  game.Pointer().Press(*bella);
  EXPECT_TRUE(touch->IsPlaying()) << "the pick-up's touch sound";
  game.Pointer().Release();

  const std::size_t before = game.World().Roots().size();
  auto* praise = game.Find("Level/BGScreen")->GetComponent<engine::AudioSource>();
  praise->Stop();
  game::CelebrateStep(game.World(), bella);
  game.RunFrames(1);
  EXPECT_TRUE(praise->IsPlaying()) << "the praise clip";
  EXPECT_GT(game.World().Roots().size(), before) << "a completion effect";
}

}  // namespace
