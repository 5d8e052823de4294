#pragma once
// Where the game finds its files.
// Generated assets (images, sounds, the manifest) live in the build folder,
// hand-written ones (scenes, templates, animations, config) in the source tree;
// lookups try every root in order.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::Paths {

void SetAssetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& AssetRoots();
// Whether `relative` stays inside whatever root it is joined to: not empty, not
// absolute, no ".." part and no backslash. Names from files pass through here.
bool IsInsideRoots(const std::string& relative);
// First existing file named `relative` under the asset roots, if any; none for
// a name that would leave the roots.
std::optional<std::filesystem::path> FindAsset(const std::string& relative);
// Every file with `extension` (".json") under `folder` of every root, relative to
// that folder and without extension, e.g. "characters/Bella"; first root wins.
std::vector<std::string> ListAssets(const std::string& folder, const std::string& extension);

// The folder for files the game writes (settings, caches); created on demand.
void SetDataDir(std::filesystem::path dir);
const std::filesystem::path& DataDir();

}  // namespace engine::Paths
