/*
 * Resolves asset names against an ordered list of root folders and picks the folder for files the
 * game writes. The roots must be set first: with none, FindAsset finds nothing and ListAssets
 * returns an empty list. FindAsset puts a name through IsInsideRoots before it touches the disk.
 */
#include "engine/core/Paths.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <system_error>

namespace engine::Paths {
namespace fs = std::filesystem;
namespace {
std::vector<fs::path> roots;
fs::path dataDir;
}  // namespace

void SetAssetRoots(std::vector<fs::path> r) { roots = std::move(r); }
const std::vector<fs::path>& AssetRoots() { return roots; }

bool IsInsideRoots(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos ||
      relative.find('\0') != std::string::npos)
    return false;
  // No ".." among the parts between slashes (a scene load asks this for each
  // of its hundreds of image names: no path object built).
  for (std::size_t start = 0; start <= relative.size();) {
    // Past the last slash find gives npos, which min turns into the string's end. "a/../b" is
    // refused at its second part, while "a..b" is one part and passes.
    std::size_t end = std::min(relative.find('/', start), relative.size());
    if (relative.compare(start, end - start, "..") == 0) return false;
    start = end + 1;
  }
  return true;
}

std::optional<fs::path> FindAsset(const std::string& relative) {
  if (!IsInsideRoots(relative)) return std::nullopt;
  std::error_code ec;
  for (const auto& root : roots) {
    fs::path p = root / relative;
    // With the error_code form a failed query does not throw; it counts as no file here and the
    // next root is tried.
    if (fs::is_regular_file(p, ec)) return p;
  }
  return std::nullopt;
}

std::vector<std::string> ListAssets(const std::string& folder, const std::string& extension) {
  // The set merges a name found under several roots into one entry and returns the names sorted.
  std::set<std::string> names;
  std::error_code ec;
  for (const auto& root : roots) {
    fs::path base = root / folder;
    if (!fs::is_directory(base, ec)) continue;
    // An error while walking ends this root's walk without throwing; names gathered so far are
    // kept.
    for (auto it = fs::recursive_directory_iterator(base, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != extension) continue;
      fs::path rel = fs::relative(it->path(), base, ec);
      rel.replace_extension();
      names.insert(rel.generic_string());
    }
  }
  return {names.begin(), names.end()};
}

void SetDataDir(fs::path dir) { dataDir = std::move(dir); }

const fs::path& DataDir() {
  // The environment is read only while no folder is set; the choice is then kept for later calls.
  if (dataDir.empty()) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (xdg && *xdg) dataDir = fs::path(xdg) / "tinyday";
    else if (home && *home) dataDir = fs::path(home) / ".local/share/tinyday";
    else dataDir = fs::temp_directory_path() / "tinyday";
  }
  std::error_code ec;
  fs::create_directories(dataDir, ec);
  return dataDir;
}

}  // namespace engine::Paths
