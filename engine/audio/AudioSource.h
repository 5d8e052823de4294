#pragma once
// A sound player on a scene object.
// Play starts `clip` from its beginning (ending what this source played
// before); PlayOneShot adds a sound on top without touching `clip`. A source
// whose object is switched off or destroyed falls silent; with `playOnAwake` it
// starts again when it is switched on.
//
// The sound rule lives here, on the audio path: no source starts anything
// while the game has muted effects (Audio::SetEffectsMuted, from the game's
// sound setting), loops and one-shots included, so no script can forget the
// setting and none can step around it. Sounds already playing play on.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioOutput.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class AudioSource : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = false;

  static void Reflect(TypeBuilder<AudioSource>& t);

  void Play();
  void Stop();  // also ends the one-shots
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClip& shot, float volumeScale = 1);
  // Something of this source sounds, or would but for the global pause. A
  // paused source is not playing.
  bool IsPlaying() const;
  // Seconds into `clip`.
  float Time() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  AudioOutput* Output() const;
  bool Muted() const;
  void CountStart() const;

  VoiceId voice = 0;
  std::vector<VoiceId> shots;
  float appliedVolume = 1;
  bool paused = false;
};

}  // namespace engine
