#pragma once
// The whole game in a world for benchmarks: every engine and game type, every
// system, assets from the build and source folders, settings in memory, no
// network. The renderer is the null one or the off-screen software target.
#include <filesystem>
#include <memory>

#include "engine/core/Allocator.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "game/Game.h"

namespace bench {

inline void PrepareGameTypes() {
  // As the game sets it at start-up: memory figures are the game's own.
  engine::TuneAllocator();
  engine::Paths::SetDataDir(std::filesystem::temp_directory_path() / "tinyday-bench");
  engine::Paths::SetAssetRoots({TINYDAY_GENERATED_ASSETS, TINYDAY_SOURCE_ASSETS});
  engine::RegisterEngineTypes();
  game::RegisterGameTypes();
}

inline std::unique_ptr<engine::World> MakeGameWorld(engine::RenderBackend render, engine::RenderConfig renderConfig = {}) {
  engine::Random::Seed(1);
  auto world = std::make_unique<engine::World>();
  auto runtime = engine::RuntimeOptions::Headless();
  runtime.render = render;
  runtime.renderConfig = renderConfig;
  runtime.platform.memoryStore = true;
  runtime.platform.scriptedHttp = true;
  runtime.platform.fakeDevice = true;
  engine::InstallEngine(*world, runtime);
  auto& config = engine::Platform().config;
  config.connectivityCheckUrl.clear();
  config.remoteConfigUrl.clear();
  config.moreGamesListUrl.clear();
  return world;
}

}  // namespace bench
