#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Every sound, music included, plays on a channel of its own, so several loops
// can run side by side.
constexpr int kChannels = 32;

class MixerOutput : public AudioOutput {
 public:
  MixerOutput() : owner(kChannels, 0) { Mix_AllocateChannels(kChannels); }
  ~MixerOutput() override {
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
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    VoiceId id = nextId++;
    owner[static_cast<std::size_t>(channel)] = id;
    voices[id] = {channel, 0, SoundLength(clip.name), loop, false};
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
  };

  static int Level(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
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
