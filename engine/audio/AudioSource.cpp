/*
 * Plays sounds for an object through the output of the world's AudioSystem. Play owns a single
 * main voice that each call replaces, while one-shots overlap in a list of their own. Both are
 * kept as voice ids, which may outlive their sounds, so playing state is asked of the output. With
 * no AudioSystem in the world, nothing starts.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {

void AudioSource::Reflect(TypeBuilder<AudioSource>& t) {
  t.Field("clip", &AudioSource::clip);
  t.Field("volume", &AudioSource::volume);
  t.Field("loop", &AudioSource::loop);
  t.Field("playOnAwake", &AudioSource::playOnAwake);
  t.Method("Play", &AudioSource::Play);
  t.Method("Stop", &AudioSource::Stop);
  t.Method("Pause", &AudioSource::Pause);
  t.Method("UnPause", &AudioSource::UnPause);
}

AudioOutput* AudioSource::Output() const {
  auto* system = GetWorld().GetSystem<AudioSystem>();
  return system ? &system->Output() : nullptr;
}

void AudioSource::CountStart() const {
  if (auto* system = GetWorld().GetSystem<AudioSystem>()) system->CountStart();
}

bool AudioSource::Muted() const {
  auto* system = GetWorld().GetSystem<AudioSystem>();
  return system && system->EffectsMuted();
}

// The old voice ends before the checks, so calling this on a disabled, muted or clipless source
// still silences the main voice; one-shots play on.
void AudioSource::Play() {
  AudioOutput* out = Output();
  if (!out) return;
  if (voice) out->Stop(voice);
  voice = 0;
  paused = false;
  if (!IsActiveAndEnabled() || clip.Empty() || Muted()) return;
  voice = out->Start(clip, volume, loop);
  appliedVolume = volume;
  if (voice) CountStart();
}

void AudioSource::Stop() {
  paused = false;
  AudioOutput* out = Output();
  if (out) {
    if (voice) out->Stop(voice);
    for (VoiceId s : shots) out->Stop(s);
  }
  voice = 0;
  shots.clear();
}

void AudioSource::Pause() {
  AudioOutput* out = Output();
  if (!out || paused) return;
  paused = true;
  if (voice) out->SetVoicePaused(voice, true);
  for (VoiceId s : shots) out->SetVoicePaused(s, true);
}

void AudioSource::UnPause() {
  AudioOutput* out = Output();
  if (!out || !paused) return;
  paused = false;
  if (voice) out->SetVoicePaused(voice, false);
  for (VoiceId s : shots) out->SetVoicePaused(s, false);
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
  AudioOutput* out = Output();
  if (!out || shot.Empty() || !IsActiveAndEnabled() || Muted()) return;
  // Drops ended shots so the list doesn't grow with every call; Stop is the only other place that
  // removes them.
  std::erase_if(shots, [out](VoiceId s) { return !out->IsAlive(s); });
  // The volume is fixed here: 0.5 with a scale of 0.5 starts at 0.25, and Update later adjusts
  // only the main voice.
  if (VoiceId s = out->Start(shot, volume * volumeScale, false)) {
    shots.push_back(s);
    CountStart();
  }
}

bool AudioSource::IsPlaying() const {
  AudioOutput* out = Output();
  // A paused voice still counts as alive, so the flag has to be tested first.
  if (!out || paused) return false;
  if (voice && out->IsAlive(voice)) return true;
  return std::any_of(shots.begin(), shots.end(), [out](VoiceId s) { return out->IsAlive(s); });
}

float AudioSource::Time() const {
  AudioOutput* out = Output();
  return out && voice ? out->Position(voice) : 0.f;
}

// Runs on each enable, so the clip starts over after OnDisable stopped it.
void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

// Scripts write `volume` directly; comparing it with the last value sent passes on a change once,
// not every frame.
void AudioSource::Update() {
  if (voice && volume != appliedVolume) {
    if (AudioOutput* out = Output()) out->SetVolume(voice, volume);
    appliedVolume = volume;
  }
}

}  // namespace engine
