#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Every sound, music included, plays on a channel of its own, so several loops
// can run side by side.
constexpr int kChannels = 32;

// Sounds never clip. Each channel plays at kHeadroom of its volume, so that
// SDL_mixer's own 16-bit sum has room for several full-scale sounds at once;
// the mix is then brought back up by kMakeup through a limiter that never lets
// a sample past kCeiling (instant attack, smooth release). A quiet scene plays
// at kHeadroom * kMakeup of full level; a busy one is held under the ceiling.
constexpr float kHeadroom = 0.35f;
constexpr float kMakeup = 2.f;
constexpr float kCeiling = 0.9f * 32767.f;
constexpr float kReleasePerSample = 1.f / (0.08f * 44100.f);  // back to unity in about 80 ms

struct Limiter {
  float gain = 1;

  // Stereo 16-bit frames, in place.
  void Process(std::int16_t* samples, std::size_t count) {
    for (std::size_t i = 0; i + 1 < count; i += 2) {
      float l = samples[i] * kMakeup, r = samples[i + 1] * kMakeup;
      float peak = std::max(std::abs(l), std::abs(r));
      float wanted = peak * gain > kCeiling ? kCeiling / peak : 1.f;
      gain = wanted < gain ? wanted : std::min(wanted, gain + kReleasePerSample);
      samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(l * gain, -kCeiling, kCeiling)));
      samples[i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(r * gain, -kCeiling, kCeiling)));
    }
  }
  static void PostMix(void* self, Uint8* stream, int len) {
    static_cast<Limiter*>(self)->Process(reinterpret_cast<std::int16_t*>(stream),
                                         static_cast<std::size_t>(len) / sizeof(std::int16_t));
  }
};

class MixerOutput : public AudioOutput {
 public:
  MixerOutput() : owner(kChannels, 0) {
    Mix_AllocateChannels(kChannels);
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    // The limiter reads 16-bit stereo, which is what the device was opened with.
    if (Mix_QuerySpec(&frequency, &format, &channels) && format == AUDIO_S16SYS && channels == 2)
      Mix_SetPostMix(&Limiter::PostMix, &limiter);
    else Log::Warning("audio: unexpected output format; sounds play without the limiter");
  }
  ~MixerOutput() override {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  VoiceId Start(const AudioClip& clip, float volume, bool loop) override {
    Mix_Chunk* chunk = Chunk(clip.name);
    if (!chunk) return 0;
    if (!MakeRoomForCopy(clip.name)) return 0;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    VoiceId id = nextId++;
    owner[static_cast<std::size_t>(channel)] = id;
    voices[id] = {channel, 0, SoundLength(clip.name), loop, false, clip.name};
    Mix_Volume(channel, Level(volume));
    if (paused) Mix_Pause(channel);
    return id;
  }
  void Stop(VoiceId voice) override {
    if (const Voice* v = Live(voice)) Mix_HaltChannel(v->channel);
    voices.erase(voice);
  }
  void SetVoicePaused(VoiceId voice, bool value) override {
    auto it = voices.find(voice);
    if (it == voices.end() || !Live(voice)) return;
    it->second.paused = value;
    if (value) Mix_Pause(it->second.channel);
    else if (!paused) Mix_Resume(it->second.channel);
  }
  void SetVolume(VoiceId voice, float volume) override {
    if (const Voice* v = Live(voice)) Mix_Volume(v->channel, Level(volume));
  }
  bool IsAlive(VoiceId voice) const override { return Live(voice) != nullptr; }
  float Position(VoiceId voice) const override {
    const Voice* v = Live(voice);
    return v ? v->position : 0.f;
  }
  std::size_t VoiceCount() const override {
    std::size_t n = 0;
    for (auto& [id, v] : voices) n += Live(id) ? 1 : 0;
    return n;
  }
  void SetPaused(bool value) override {
    if (paused == value) return;
    paused = value;
    for (auto& [id, v] : voices) {
      if (!Live(id)) continue;
      if (paused) Mix_Pause(v.channel);
      else if (!v.paused) Mix_Resume(v.channel);
    }
  }
  void Advance(float, float unscaledDt) override {
    // The device plays in real time; the position is our own estimate of it.
    for (auto it = voices.begin(); it != voices.end();) {
      if (!Live(it->first)) {
        it = voices.erase(it);
        continue;
      }
      Voice& v = it->second;
      if (!paused && !v.paused) v.position += unscaledDt;
      if (v.loop && v.length > 0) v.position = std::fmod(v.position, v.length);
      ++it;
    }
  }

 private:
  struct Voice {
    int channel;
    float position;
    float length;
    bool loop;
    bool paused;
    std::string clip;
  };

  static int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * kHeadroom * MIX_MAX_VOLUME));
  }
  // At most kMaxCopiesOfOneClip of one clip at once: the oldest copy that is not
  // a loop gives way to the new one; when all are loops the new one is refused.
  bool MakeRoomForCopy(const std::string& clip) {
    std::size_t copies = 0;
    VoiceId oldest = 0;
    for (auto& [id, v] : voices) {
      if (v.clip != clip || !Live(id)) continue;
      ++copies;
      if (!v.loop && (!oldest || id < oldest)) oldest = id;
    }
    if (copies < kMaxCopiesOfOneClip) return true;
    if (!oldest) return false;
    Stop(oldest);
    return true;
  }
  // The voice, while its channel still plays it (a finished channel is reused).
  const Voice* Live(VoiceId voice) const {
    auto it = voices.find(voice);
    if (it == voices.end()) return nullptr;
    int ch = it->second.channel;
    if (owner[static_cast<std::size_t>(ch)] != voice || !Mix_Playing(ch)) return nullptr;
    return &it->second;
  }
  Mix_Chunk* Chunk(const std::string& name) {
    if (name.empty()) return nullptr;
    auto it = chunks.find(name);
    if (it != chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto file = FindSoundFile(name)) {
      chunk = Mix_LoadWAV(file->string().c_str());
      if (!chunk) Log::Error("audio: cannot decode " + file->string() + ": " + Mix_GetError());
    } else {
      Log::Warning("audio: no sound \"" + name + "\"");
    }
    chunks[name] = chunk;
    return chunk;
  }

  std::vector<VoiceId> owner;  // per channel: the voice it plays
  std::unordered_map<VoiceId, Voice> voices;
  std::map<std::string, Mix_Chunk*> chunks;
  VoiceId nextId = 1;
  bool paused = false;
  Limiter limiter;
};
}  // namespace

std::unique_ptr<AudioOutput> MakeMixerOutput(std::string& error) {
  // One device per process: a second mixer output would close the first's.
  if (SDL_WasInit(SDL_INIT_AUDIO) && Mix_QuerySpec(nullptr, nullptr, nullptr)) {
    error = "a sound device is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  return std::make_unique<MixerOutput>();
}

}  // namespace engine
