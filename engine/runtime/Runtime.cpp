#include "engine/runtime/Runtime.h"

#include "engine/anim/AnimSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AppConfig.h"
#include "engine/render/Render.h"
#include "engine/runtime/AssetChecks.h"
#include "engine/runtime/PlatformOverlay.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tween.h"

namespace engine {

void RegisterEngineTypes() {
  static bool once = [] {
    AddAssetCheck(ValidateAnimationAssets);
    AddAssetCheck(CheckManifest);
    AddAssetCheck(AppConfig::CheckFiles);
    return true;
  }();
  (void)once;
  RegisterPhysicsTypes();
  RegisterInputTypes();
  RegisterRenderTypes();
  RegisterAnimTypes();
  RegisterAudioTypes();
  RegisterEaseNames();
  Registry::Register<PlatformOverlay>("PlatformOverlay");
}

namespace {
// The reasons the world is held, kept with the world it holds.
class HoldState final : public System {
 public:
  unsigned reasons = 0;
};
}  // namespace

void SetHold(World& world, HoldReason reason, bool held) {
  auto* state = world.GetSystem<HoldState>();
  if (!state) return;  // a world without the engine installed has nothing to hold
  unsigned bit = static_cast<unsigned>(reason);
  if (((state->reasons & bit) != 0) == held) return;
  state->reasons = held ? state->reasons | bit : state->reasons & ~bit;
  world.SetSuspended(state->reasons != 0);
  if (reason != HoldReason::WaitingForTouch)
    if (auto* input = world.GetSystem<Input>()) input->PushOwnFocus(!held);
}

bool Held(const World& world, HoldReason reason) {
  const auto* state = world.GetSystem<HoldState>();
  return state && (state->reasons & static_cast<unsigned>(reason)) != 0;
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
  RenderSystem* render = InstallRender(world, options.render, options.renderConfig);
  // The UI takes its taps first; what it takes never reaches a collider.
  world.GetSystem<Input>()->uiPointer = [render](PointerAction action, Vec2 screen) {
    PointerPhase phase = action == PointerAction::Down ? PointerPhase::Down
                         : action == PointerAction::Up ? PointerPhase::Up
                                                       : PointerPhase::Move;
    return render->Pointer(phase, screen);
  };
  InstallSceneManager(world);
  // Added here, never during a frame: the systems are being walked then.
  if (!world.GetSystem<HoldState>()) world.AddSystem<HoldState>();
  CreatePlatformOverlay(world);
  // As on a phone: a full-screen advert takes the focus and the game stops
  // until it closes; components hear of it through their focus hooks.
  world.GetSystem<PlatformSystem>()->services.ads->SetFocusListener(
      [&world](bool gained) { SetHold(world, HoldReason::Advert, !gained); });
}

}  // namespace engine
