#pragma once
// Checker: the scene checker, every scene and template built and checked without waking anything.
//
// The scene checker: builds every scene and template without waking anything
// and reports each unknown type or field, wrong kind, unresolved reference and
// call by name (event lists, method-name fields, animation events) that names
// no registered method, and in a scene each required reference left unset.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// Extra checks per built object (animation events and the like), added by modules.
using ObjectCheck = std::function<void(const GameObject&, std::vector<std::string>& faults)>;
void AddObjectCheck(ObjectCheck check);
// Whole-asset checks (animation files and the like), run by CheckAllAssets.
using AssetCheck = std::function<std::vector<std::string>()>;
void AddAssetCheck(AssetCheck check);

// Faults of one scene, template or scene text.
std::vector<std::string> CheckScene(const std::string& sceneName);
std::vector<std::string> CheckTemplate(const std::string& templateName);
std::vector<std::string> CheckSceneText(const std::string& text, const std::string& label);
// Every scene and template under the asset roots; prints each fault and a
// summary line; returns the process exit code (0 = no faults).
int CheckAllAssets();

}  // namespace engine
