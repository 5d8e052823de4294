#pragma once
// Where sources' sounds go: a mixer on a sound device, or nothing at all.
// A voice is one sound playing; its id never comes back after it ends.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

using VoiceId = std::uint32_t;  // 0 = nothing plays

// Ten buttons popping at once make a lively screen, not a rattle: a start
// beyond this many copies of one clip ends the oldest copy that is not a loop
// (or, when every copy loops, starts nothing).
constexpr std::size_t kMaxCopiesOfOneClip = 3;

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // 0 when the sound cannot be played (unknown, undecodable, no free channel,
  // kMaxCopiesOfOneClip loops of it already).
  virtual VoiceId Start(const AudioClip& clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  // Not yet ended or stopped; a paused voice still counts.
  virtual bool IsAlive(VoiceId voice) const = 0;
  virtual float Position(VoiceId voice) const = 0;
  virtual std::size_t VoiceCount() const = 0;
  // Everything at once: the global pause.
  virtual void SetPaused(bool paused) = 0;
  // Once per frame. The null output's time is the game clock's.
  virtual void Advance(float scaledDt, float unscaledDt) = 0;
};

// Plays nothing; voices last their clip's length on the game clock.
std::unique_ptr<AudioOutput> MakeNullOutput();
// SDL2_mixer on the default device; null when no device opens (the reason is in
// `error`).
std::unique_ptr<AudioOutput> MakeMixerOutput(std::string& error);

}  // namespace engine
