#pragma once
// Each scene's sound player (the scene object "BGScreen").
// Its fixed clips, a random praise clip per completed step (skipped while one
// plays; a spoken one for a level's last step), and the banner 3 s after the
// scene opens, shown or hidden by ShowBanner.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "game/base/SceneSounds.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect : public PraisePlayer {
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
  void PlayAudioFinishAction() override;
  // The praise of a level's last step: always one of the spoken clips of
  // audio_DoneAction (a "voice/..." line), since what follows is the level's
  // scripted close with nothing left to touch, and a chime alone leaves that
  // stretch silent. Same single draw and same never-cut rule as
  // PlayAudioFinishAction; a list with no spoken clip plays the drawn one.
  void PlayAudioFinishSpoken();
  void StopAudioEffect();

  // The "BGScreen" player of the scene `world` shows, if there is one.
  static SoundEffect* Find(const engine::World& world);
  static void Reflect(engine::TypeBuilder<SoundEffect>& t);

 private:
  void Play(const engine::AudioClip& clip);
  engine::Routine BannerAfterOpening();
};

}  // namespace game
