#pragma once
// Puts the whole engine into a world: every module's component types and
// systems, with real backends (a window, a sound device, the network) or the
// headless ones (no pixels, silent audio on the game clock).
#include "engine/core/World.h"
#include "engine/platform/Services.h"

namespace engine {

struct RuntimeOptions {
  bool headless = false;
  PlatformOptions platform;
};

// Every engine component type (idempotent).
void RegisterEngineTypes();
// Every engine system, in frame order.
void InstallEngine(World& world, const RuntimeOptions& options);

}  // namespace engine
