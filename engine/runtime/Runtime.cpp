#include "engine/runtime/Runtime.h"

#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterEngineTypes() {}

void InstallEngine(World& world, const RuntimeOptions& options) {
  InstallPlatform(world, options.platform);
  InstallTweens(world);
  InstallSceneManager(world);
}

}  // namespace engine
