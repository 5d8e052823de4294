#pragma once
// Loads scenes by name, one at a time.
// LoadScene waits for the end of the frame; then the old scene's objects are
// destroyed (persistent ones survive) and with them their delayed calls,
// routines and tweens. An unknown scene or a broken file is an error line, and
// the current scene stays.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

class SceneManager : public System {
 public:
  explicit SceneManager(World& world) : world(world) {}

  static SceneManager* Get();  // the current world's

  void LoadScene(const std::string& name);
  // Loads at once (start-up, tests). False, with error lines, on failure.
  bool LoadSceneNow(const std::string& name);
  const std::string& ActiveSceneName() const { return activeName; }
  bool HasPendingLoad() const { return !pending.empty(); }
  // The draw order of sorting layers the active scene declares (may be empty).
  const std::vector<std::string>& SortingLayers() const { return sortingLayers; }
  // Called after each successful load with the new scene's name.
  void AddLoadedListener(std::function<void(const std::string&)> listener) {
    listeners.push_back(std::move(listener));
  }

  void EndOfFrame() override;

 private:
  World& world;
  std::string activeName;
  std::string pending;
  std::vector<std::string> sortingLayers;
  std::vector<std::function<void(const std::string&)>> listeners;
};

SceneManager* InstallSceneManager(World& world);

// Steps that get a scene's assets ready before it replaces the old one (images
// decoded and on the renderer, so its first frame waits for nothing): `begin`
// runs before a scene is built, `ready` once it is built without fault (its
// roots still dormant).
struct SceneLoadStep {
  std::function<void()> begin;
  std::function<void(World&, const std::vector<GameObject*>& roots)> ready;
};
void AddSceneLoadStep(SceneLoadStep step);

}  // namespace engine
