/*
 * Builds scene and sprite names from level numbers, finds the next playable level and passes scene
 * changes to the engine.
 */
#include "game/shell/Route.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"

namespace game {

std::string LevelSceneName(int level) { return "Play" + std::to_string(level); }

std::string LevelCardSprite(int level) { return "levels/level" + std::to_string(level) + "/select_card"; }

bool LevelSceneExists(int level) { return engine::SceneExists(LevelSceneName(level)); }

int NextBuiltLevel(int level, const std::function<bool(int)>& built) {
  // A negative level counts as 0, so the search starts at 1. From level 3, with 4 not built and 5
  // built, the answer is 5.
  for (int next = std::max(level, 0) + 1; next <= kLevelCount; ++next)
    if (built(next)) return next;
  return 0;
}

void ReportMissingLevel(int level) {
  engine::Log::Error("Level " + std::to_string(level) + ": no scene \"" + LevelSceneName(level) +
                     "\" yet; staying here");
}

void LoadScene(const std::string& name) {
  // Without a scene manager the request is dropped.
  if (engine::SceneManager* scenes = engine::SceneManager::Get()) scenes->LoadScene(name);
}

}  // namespace game
