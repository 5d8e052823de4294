#pragma once
// Puts the whole engine into a world: every module's component types and
// systems, with real backends (a window, a sound device, the network) or the
// headless ones (no pixels or an off-screen target, silent audio that advances
// on the game clock).
#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/RenderSystem.h"

namespace engine {

struct RuntimeOptions {
  RenderBackend render = RenderBackend::Window;
  RenderConfig renderConfig;
  AudioBackend audio = AudioBackend::Mixer;
  PlatformOptions platform;

  static RuntimeOptions Headless() {
    RuntimeOptions o;
    o.render = RenderBackend::Null;
    o.audio = AudioBackend::Null;
    return o;
  }
};

// Every engine component type (idempotent).
void RegisterEngineTypes();
// Every engine system, in frame order.
void InstallEngine(World& world, const RuntimeOptions& options);

}  // namespace engine
