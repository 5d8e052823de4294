#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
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

// What the game sees of its sounds (whether a voice lives, where it is, how
// many copies of a clip play) is the null output's clock, the same with a
// device or without one, on a fast machine or a slow one: a recorded run
// replays alike headless and in a window. The device only makes them heard: a
// voice that ends on the clock is halted on its channel, and one whose channel
// ended first (the game ran slower than real time) lives on silently.
class MixerOutput : public AudioOutput {
 public:
  MixerOutput() : clock(MakeNullOutput()), owner(kChannels, 0) {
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
    VoiceId id = clock->Start(clip, volume, loop);
    HaltEnded();  // a copy the clock let go for this one
    if (!id) return 0;
    Mix_Chunk* chunk = Chunk(clip.name);
    int channel = chunk ? Mix_PlayChannel(-1, chunk, loop ? -1 : 0) : -1;
    if (channel >= 0 && channel < kChannels) {
      // A voice still alive on the clock whose sound had ended gives up its channel.
      if (VoiceId before = owner[static_cast<std::size_t>(channel)]) channelOf.erase(before);
      owner[static_cast<std::size_t>(channel)] = id;
      channelOf[id] = channel;
      Mix_Volume(channel, Level(volume));
      if (paused) Mix_Pause(channel);
    }
    return id;
  }
  void Stop(VoiceId voice) override {
    clock->Stop(voice);
    HaltEnded();
  }
  void SetVoicePaused(VoiceId voice, bool value) override {
    if (!clock->IsAlive(voice)) return;
    clock->SetVoicePaused(voice, value);
    if (value) held.insert(voice);
    else held.erase(voice);
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    if (value) Mix_Pause(channel);
    else if (!paused) Mix_Resume(channel);
  }
  void SetVolume(VoiceId voice, float volume) override {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, Level(volume));
  }
  bool IsAlive(VoiceId voice) const override { return clock->IsAlive(voice); }
  float Position(VoiceId voice) const override { return clock->Position(voice); }
  std::size_t VoiceCount() const override { return clock->VoiceCount(); }
  void SetPaused(bool value) override {
    if (paused == value) return;
    paused = value;
    clock->SetPaused(value);
    for (auto& [id, channel] : channelOf) {
      if (paused) Mix_Pause(channel);
      else if (!held.contains(id)) Mix_Resume(channel);
    }
  }
  void Advance(float scaledDt, float unscaledDt) override {
    clock->Advance(scaledDt, unscaledDt);
    HaltEnded();
  }

 private:
  static int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * kHeadroom * MIX_MAX_VOLUME));
  }
  int ChannelOf(VoiceId voice) const {
    auto it = channelOf.find(voice);
    return it == channelOf.end() ? -1 : it->second;
  }
  // Silences every channel whose voice the clock has ended.
  void HaltEnded() {
    for (auto it = channelOf.begin(); it != channelOf.end();) {
      if (clock->IsAlive(it->first)) {
        ++it;
        continue;
      }
      Mix_HaltChannel(it->second);
      owner[static_cast<std::size_t>(it->second)] = 0;
      held.erase(it->first);
      it = channelOf.erase(it);
    }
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

  std::unique_ptr<AudioOutput> clock;
  std::vector<VoiceId> owner;  // per channel: the voice it plays
  std::map<VoiceId, int> channelOf;
  std::set<VoiceId> held;  // paused one by one
  std::map<std::string, Mix_Chunk*> chunks;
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
