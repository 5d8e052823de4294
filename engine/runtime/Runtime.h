#pragma once
// Puts the whole engine into a world.
// Every module's component types and systems, with real backends (a window, a
// sound device, the network) or the headless ones (no pixels or an off-screen
// target, silent audio that advances on the game clock).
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

// What holds the whole game still, as a phone holds a game behind a
// full-screen advert (World::SetSuspended): the world stands while any reason
// holds. A browser page adds its own: the page is hidden (another tab, a
// locked tablet), or it waits for the first touch that lets it make sound.
enum class HoldReason : unsigned { Advert = 1, PageHidden = 2, WaitingForTouch = 4 };
// Components hear the advert and the hidden page through their focus hooks.
void SetHold(World& world, HoldReason reason, bool held);
bool Held(const World& world, HoldReason reason);

// Every engine component type (idempotent).
void RegisterEngineTypes();
// Every engine system, in frame order.
void InstallEngine(World& world, const RuntimeOptions& options);

}  // namespace engine
