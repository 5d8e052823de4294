#pragma once
// Each scene's sound player (the scene object "BGScreen"): its fixed clips,
// a random praise clip per completed step (skipped while one plays), and the
// banner 3 s after the scene opens, shown or hidden by ShowBanner.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect : public engine::Component {
 public:
  engine::AudioClip audio_start;
  engine::AudioClip audio_Finish;
  engine::AudioClip audio_showChecklist;
  engine::AudioClip audio_Cap;
  engine::AudioClip audio_CapSucess;
  std::vector<engine::AudioClip> audio_DoneAction;
  bool ShowBanner = false;

  void Awake() override;
  void Start() override;

  void PlayAudioStart();
  void PlayAudioFinishScreen();
  void PlayAudioShowChecklist();
  void PlayAudioCap();
  void PlayAudioCapSucess();
  void PlayAudioFinishAction();
  void StopAudioEffect();

  // The scene's "BGScreen" player, if there is one.
  static SoundEffect* Find();
  static void Reflect(engine::TypeBuilder<SoundEffect>& t);

 private:
  void Play(const engine::AudioClip& clip);
  engine::Routine BannerAfterOpening();
};

}  // namespace game
