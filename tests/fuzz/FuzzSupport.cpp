/*
 * Keeps one headless game for the whole process, made on the first call to Game(), and puts input
 * files in a scratch folder that this game searches before the other asset roots. Game() has to
 * run before WriteAsset, because it sets the folder that WriteAsset writes under.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/core/Paths.h"

namespace fuzz {
namespace fs = std::filesystem;
namespace {
fs::path scratch;

void RemoveScratch() {
  // The error code overload keeps a failed removal from throwing during exit.
  std::error_code ec;
  if (!scratch.empty()) fs::remove_all(scratch, ec);
}
}  // namespace

testsupport::TestGame& Game() {
  static std::unique_ptr<testsupport::TestGame> game;
  if (!game) {
    testsupport::TestGameOptions options;
    options.memoryStore = true;
    options.scriptedHttp = true;
    game = std::make_unique<testsupport::TestGame>(options);
    std::string pattern = (fs::temp_directory_path() / "tinyday-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data())) scratch = pattern;
    std::atexit(RemoveScratch);
    engine::Paths::SetAssetRoots({scratch, TINYDAY_GENERATED_ASSETS, TINYDAY_SOURCE_ASSETS});
  }
  return *game;
}

void WriteAsset(const std::string& relative, const std::string& bytes) {
  fs::path file = scratch / relative;
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace fuzz
