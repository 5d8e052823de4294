#pragma once
// The audio module's frame hook and its output.
// With the mixer backend, a machine without a sound device gets exactly one
// error line and the game runs on silently, its sounds timed as the null
// backend times them.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioOutput.h"
#include "engine/core/System.h"
#include "engine/core/World.h"

namespace engine {

enum class AudioBackend { Mixer, Null };

class AudioSystem : public System {
 public:
  AudioSystem(World& world, AudioBackend backend);
  void LateUpdate(float dt) override;

  AudioOutput& Output() { return *output; }
  // True when sound reaches a device.
  bool HasDevice() const { return device; }
  void SetPaused(bool value);
  bool Paused() const { return paused; }
  // Sources start nothing while muted (see AudioSource.h). A change is a
  // debug line ("sound effects off" / "sound effects on").
  void SetEffectsMuted(bool value);
  bool EffectsMuted() const { return effectsMuted; }
  // Sounds started since the system was installed (plays and one-shots that
  // got a voice): what a test of the sound setting counts.
  std::uint64_t SoundsStarted() const { return started; }
  void CountStart() { ++started; }
  // A suspended world is silent too; the game's own pause is kept apart.
  void OnSuspended(bool value) override;

 private:
  World& world;
  std::unique_ptr<AudioOutput> output;
  bool device = false;
  bool paused = false;
  bool suspended = false;
  bool effectsMuted = false;
  std::uint64_t started = 0;
};

// Adds the system (once; later calls return the same one).
AudioSystem* InstallAudio(World& world, AudioBackend backend);
// Registers AudioSource. Idempotent.
void RegisterAudioTypes();

namespace Audio {
// The global pause of every source in the current world (new sounds start
// paused while it holds).
void SetPaused(bool paused);
bool Paused();
// The sound setting, on the audio path: while muted, no source starts
// anything (loops included); sounds already playing play on. The
// game sets it from its stored setting at start-up and whenever it changes.
void SetEffectsMuted(bool muted);
bool EffectsMuted();
}  // namespace Audio

}  // namespace engine
