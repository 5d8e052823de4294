#include "engine/runtime/Runtime.h"

#include "engine/anim/AnimSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "engine/runtime/PlatformOverlay.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterEngineTypes() {
  static bool once = [] {
    AddAssetCheck(ValidateAnimationAssets);
    return true;
  }();
  (void)once;
  RegisterPhysicsTypes();
  RegisterInputTypes();
  RegisterRenderTypes();
  RegisterAnimTypes();
  RegisterAudioTypes();
  Registry::Register<PlatformOverlay>("PlatformOverlay");
}

void InstallEngine(World& world, const RuntimeOptions& options) {
  // Systems run their hooks in the order they are added: the platform's polls
  // first, the scene manager's pending load last.
  InstallInput(world);
  InstallPlatform(world, options.platform);
  InstallPhysics(world);
  InstallTweens(world);
  InstallAnim(world);
  InstallAudio(world, options.audio);
  InstallRender(world, options.render, options.renderConfig);
  InstallSceneManager(world);
  CreatePlatformOverlay(world);
}

}  // namespace engine
