/*
 * Picks the sound output once, at construction, then feeds it frame time and pause state. The free
 * functions in Audio look up the current world's system on each call, so they hold no state
 * themselves.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace engine {

AudioSystem::AudioSystem(World& world, AudioBackend backend) : world(world) {
  if (backend == AudioBackend::Mixer) {
    std::string error;
    output = MakeMixerOutput(error);
    device = output != nullptr;
    if (!output) Log::Error("audio: no sound device (" + error + "); the game runs on silently");
  }
  if (!output) output = MakeNullOutput();
}

void AudioSystem::LateUpdate(float dt) { output->Advance(dt, world.Time().unscaledDeltaTime); }

void AudioSystem::SetPaused(bool value) {
  paused = value;
  // Either flag keeps the output paused: if the game unpauses while suspended is true, false ||
  // true still passes true.
  output->SetPaused(paused || suspended);
}

void AudioSystem::OnSuspended(bool value) {
  suspended = value;
  output->SetPaused(paused || suspended);
}

AudioSystem* InstallAudio(World& world, AudioBackend backend) {
  // A later call's backend is ignored; the first one stands.
  if (auto* existing = world.GetSystem<AudioSystem>()) return existing;
  return world.AddSystem<AudioSystem>(world, backend);
}

void RegisterAudioTypes() {
  Registry::Register<AudioSource>("AudioSource");
}

void AudioSystem::SetEffectsMuted(bool value) {
  // Setting the same value again logs nothing.
  if (value == effectsMuted) return;
  effectsMuted = value;
  Log::Debug(value ? "sound effects off" : "sound effects on");
}

namespace Audio {
void SetPaused(bool value) {
  // Without a current world or an installed system the call is dropped, not remembered.
  if (World* w = World::Current())
    if (auto* s = w->GetSystem<AudioSystem>()) s->SetPaused(value);
}
bool Paused() {
  World* w = World::Current();
  auto* s = w ? w->GetSystem<AudioSystem>() : nullptr;
  // Reports the game's own pause only, so it can be false while a suspension holds the output
  // paused.
  return s && s->Paused();
}
void SetEffectsMuted(bool muted) {
  if (World* w = World::Current())
    if (auto* s = w->GetSystem<AudioSystem>()) s->SetEffectsMuted(muted);
}
bool EffectsMuted() {
  World* w = World::Current();
  auto* s = w ? w->GetSystem<AudioSystem>() : nullptr;
  return s && s->EffectsMuted();
}
}  // namespace Audio

}  // namespace engine
