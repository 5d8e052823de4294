/*
 * Times sounds without playing them: a voice is a clip length and a position that moves with
 * scaled game time. Start refuses clips with no usable length and limits the copies of one clip,
 * Advance moves the voices and drops the finished ones, and the queries read the same map.
 * MixerOutput uses this as its clock.
 */
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioOutput.h"

namespace engine {
namespace {
class NullOutput : public AudioOutput {
 public:
  VoiceId Start(const AudioClip& clip, float, bool loop) override {
    float length = clip.Empty() ? -1.f : SoundLength(clip.name);
    if (length < 0) return 0;
    std::size_t copies = 0;
    VoiceId oldest = 0;
    for (auto& [id, v] : voices) {
      if (v.clip != clip.name) continue;
      ++copies;
      // Ids only grow, so the smallest one is the oldest copy. If every copy loops, oldest stays 0
      // and the new sound is refused.
      if (!v.loop && (!oldest || id < oldest)) oldest = id;
    }
    if (copies >= kMaxCopiesOfOneClip) {
      if (!oldest) return 0;
      voices.erase(oldest);
    }
    VoiceId id = nextId++;
    voices[id] = {length, 0, loop, false, clip.name};
    return id;
  }
  void Stop(VoiceId voice) override { voices.erase(voice); }
  void SetVoicePaused(VoiceId voice, bool paused) override {
    if (auto it = voices.find(voice); it != voices.end()) it->second.paused = paused;
  }
  void SetVolume(VoiceId, float) override {}
  bool IsAlive(VoiceId voice) const override { return voices.count(voice) != 0; }
  float Position(VoiceId voice) const override {
    auto it = voices.find(voice);
    return it == voices.end() ? 0.f : it->second.position;
  }
  std::size_t VoiceCount() const override { return voices.size(); }
  void SetPaused(bool value) override { paused = value; }
  void Advance(float scaledDt, float) override {
    if (paused || scaledDt <= 0) return;
    for (auto it = voices.begin(); it != voices.end();) {
      Voice& v = it->second;
      if (!v.paused) v.position += scaledDt;
      if (v.position < v.length) {
        ++it;
      } else if (v.loop && v.length > 0) {
        // Keeps the overshoot: with length 2, position 1.9 and a step of 0.3 give 2.2, which wraps
        // to 0.2. A zero-length loop goes to the erase below instead, as fmod by 0 is NaN.
        v.position = std::fmod(v.position, v.length);
        ++it;
      } else {
        it = voices.erase(it);
      }
    }
  }

 private:
  struct Voice {
    float length;
    float position;
    bool loop;
    bool paused;
    std::string clip;
  };
  std::unordered_map<VoiceId, Voice> voices;
  VoiceId nextId = 1;
  bool paused = false;
};
}  // namespace

std::unique_ptr<AudioOutput> MakeNullOutput() { return std::make_unique<NullOutput>(); }

}  // namespace engine
