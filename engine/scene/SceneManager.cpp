/*
 * Swaps scenes so that a failed load leaves the running one in place: the new trees are built
 * dormant beside it, and the old objects are unloaded only after the build reports no errors. A
 * requested name waits in pending until EndOfFrame, while LoadSceneNow does the work at once. Load
 * steps are shared by the whole process, not held per manager.
 */
#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneFile.h"

namespace engine {
namespace {
std::vector<SceneLoadStep>& LoadSteps() {
  static std::vector<SceneLoadStep> steps;
  return steps;
}
}  // namespace

void AddSceneLoadStep(SceneLoadStep step) { LoadSteps().push_back(std::move(step)); }

SceneManager* SceneManager::Get() {
  World* w = World::Current();
  return w ? w->GetSystem<SceneManager>() : nullptr;
}

void SceneManager::LoadScene(const std::string& name) { pending = name; }

void SceneManager::EndOfFrame() {
  if (pending.empty()) return;
  // Emptied before loading, so a LoadScene made by a waking object or a listener is kept for the
  // next EndOfFrame.
  std::string name = std::move(pending);
  pending.clear();
  LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
  std::string staying = activeName.empty() ? std::string("the current scene") : "\"" + activeName + "\"";
  if (!SceneExists(name)) {
    Log::Error("scene \"" + name + "\" not found; staying in " + staying);
    return false;
  }
  for (auto& step : LoadSteps())
    if (step.begin) step.begin();
  BuildResult r = BuildScene(world, name);
  if (!r.Ok()) {
    for (auto& e : r.errors) Log::Error(e);
    Log::Error("scene \"" + name + "\" has faults and was not loaded; staying in " + staying);
    for (auto* root : r.roots) world.DiscardDormant(root);
    return false;
  }
  for (auto& step : LoadSteps())
    if (step.ready) step.ready(world, r.roots);
  world.UnloadSceneObjects();
  activeName = name;
  sortingLayers = std::move(r.sortingLayers);
  // Name and layers are already the new scene's here, so waking objects read the right ones.
  for (auto* root : r.roots) world.Awaken(root);
  for (auto& l : listeners) l(name);
  return true;
}

SceneManager* InstallSceneManager(World& world) {
  if (auto* s = world.GetSystem<SceneManager>()) return s;
  return world.AddSystem<SceneManager>(world);
}

}  // namespace engine
