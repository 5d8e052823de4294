#pragma once
// The persistent music object (the scene object "BG").
// The opening clip and "Home" 3 s later each time the start-up scene asks
// (PlayOpening), the background music across scenes, the touch sound of
// picked-up items, and a small effect where the screen is touched. It never
// checks for an existing copy: one scene loaded once per run carries it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"
#include "game/base/SceneSounds.h"

namespace game {

class Sound : public TouchSoundPlayer {
 public:
  engine::Ref<engine::AudioSource> audioBG;
  std::vector<engine::AudioClip> soundBG;
  engine::Ref<engine::AudioSource> audioTouch;
  engine::Ref<engine::AudioSource> audio_KVO;
  engine::TemplateRef particlesTouch;
  int currentIndex = 0;

  void Awake() override;
  void Update() override;

  // The opening clip (by the sound rule), then NextScreen after 3 s.
  void PlayOpening();
  void NextScreen();
  void PlayAudioBG();
  void SetMusicBG(int index);
  // The track by its sound's name, whether or not `soundBG` lists it; the
  // track that plays already runs on.
  void SetMusic(const engine::AudioClip& track);
  void PlaySoundTouch() override;
  void TurnoffSoundBG();

  // The "BG" object's Sound in `world`, if there is one (a scene opened on its own has none).
  static Sound* Find(const engine::World& world);
  static void Reflect(engine::TypeBuilder<Sound>& t);

 private:
  void Switch(const engine::AudioClip& track, int index);
  // The track chosen by name last, when `soundBG` does not list it (currentIndex -1).
  engine::AudioClip namedTrack;
};

}  // namespace game
