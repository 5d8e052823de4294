// The level table decides: every row has its scene, its card on the level
// select screen and its own tune, and nothing past the last row is a level.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Services.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/shell/Route.h"
#include "game/shell/Sound.h"
#include "tests/support/TestGame.h"

namespace {

TEST(LevelTable, EveryRowIsALevelAndNothingPastTheLast) {
  testsupport::TestGame game;  // the asset roots
  for (int level = 1; level <= game::kLevelCount; ++level) EXPECT_TRUE(game::LevelSceneExists(level)) << level;
  EXPECT_FALSE(game::LevelSceneExists(game::kLevelCount + 1));
  for (int level = 1; level < game::kLevelCount; ++level) EXPECT_EQ(game::NextBuiltLevel(level), level + 1);
  EXPECT_EQ(game::NextBuiltLevel(game::kLevelCount), 0);
}

// A level's tune is built from assets/music/levelN.abc; the level's scene
// names it, so a new level is heard with its own music, not a list's Nth.
TEST(LevelTable, EveryLevelPlaysItsOwnTuneAndHomeItsOwn) {
  testsupport::TestGame game;
  engine::Platform().settings->SetInt("TermOfUseAccepted", 1);  // a later start: no terms screen
  ASSERT_TRUE(game.LoadScene("Boot"));
  ASSERT_TRUE(game.RunUntil([] { return engine::SceneManager::Get()->ActiveSceneName() == "Home"; }, 4));
  game::Sound* bg = game::Sound::Find(game.World());
  ASSERT_NE(bg, nullptr);
  for (int level = 1; level <= game::kLevelCount; ++level) {
    ASSERT_TRUE(game.LoadScene(game::LevelSceneName(level)));
    game.RunFrames(2);
    EXPECT_EQ(bg->audioBG->clip.name, "music/level" + std::to_string(level));
    EXPECT_TRUE(bg->audioBG->IsPlaying()) << level;
  }
  ASSERT_TRUE(game.LoadScene("Home"));
  game.RunFrames(2);
  EXPECT_EQ(bg->audioBG->clip.name, "music/menu");
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

// One button per row, each showing its level's card and starting its level.
TEST(LevelTable, TheLevelSelectScreenHasAButtonPerRow) {
  testsupport::TestGame game;
  ASSERT_TRUE(game.LoadScene("SelectLevel"));
  game.RunFrames(1);
  for (int level = 1; level <= game::kLevelCount; ++level) {
    engine::GameObject* button = game.Find("Levels/Level" + std::to_string(level));
    ASSERT_NE(button, nullptr) << level;
    EXPECT_EQ(button->GetComponent<engine::SpriteRenderer>()->sprite.name, game::LevelCardSprite(level));
  }
  EXPECT_EQ(game.Find("Levels/Level" + std::to_string(game::kLevelCount + 1)), nullptr);
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
