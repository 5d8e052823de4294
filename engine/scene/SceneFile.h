#pragma once
// Builds object trees from scene and template files (see docs/scene-format.md).
// Trees are built dormant: nothing wakes until the caller brings them to life
// with World::Awaken, so a file with any fault can be thrown away unseen.
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace engine {

struct BuildResult {
  std::vector<GameObject*> roots;
  std::vector<std::string> sortingLayers;
  std::vector<std::string> errors;  // "file: object path: fault"
  bool Ok() const { return errors.empty(); }
};

// Reads assets/scenes/NAME.json and builds its roots dormant.
BuildResult BuildScene(World& world, const std::string& sceneName);
// Reads assets/templates/NAME.json and builds one dormant root under parent.
BuildResult BuildTemplate(World& world, const std::string& templateName, GameObject* parent);
// Builds from JSON text (tests, tools); `fileLabel` names it in errors.
BuildResult BuildSceneFromText(World& world, const std::string& text, const std::string& fileLabel);

// While one lives, builds run as the checker's (LoadContext::Checking()).
class CheckingBuilds {
 public:
  CheckingBuilds();
  ~CheckingBuilds();
  CheckingBuilds(const CheckingBuilds&) = delete;
  CheckingBuilds& operator=(const CheckingBuilds&) = delete;

 private:
  bool outer;
};

bool SceneExists(const std::string& sceneName);
bool TemplateExists(const std::string& templateName);
// Drops cached template files (after an edit, in tools and tests).
void ClearTemplateCache();

// "Root/Child/Leaf" for messages.
std::string PathOf(const GameObject& object);

}  // namespace engine
