#pragma once
// The reactions of every sprite character.
// Body pose (the animator's "state" on this object: StateRest, StateHappy
// (happy or busy), StateSad), mouth state and a random voice line. Expects an
// Animator and an AudioSource on this object.
//
// Moods: Smile lasts 2 s, then Stand; Smile, SmileLoop and Drink_Eat cancel
// every pending delayed call (a pending "Sad" too); Wait(false) cancels only "Sad".
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/interaction/Smiler.h"

namespace engine {
class Animator;
class AudioSource;
}  // namespace engine

namespace game {

class MouthBaby;

class BabyControl : public engine::Component, public Smiler {
 public:
  std::vector<engine::AudioClip> audio_smile;
  std::vector<engine::AudioClip> audio_sad;
  std::vector<engine::AudioClip> audio_waiting;
  engine::Ref<MouthBaby> mouthCtrl;
  int StateSad = 2;  // this character's sad pose
  // The rest and happy poses. A level may change them while the character is
  // placed otherwise (seated, say), so a smile keeps her seated.
  int StateRest = 0;
  int StateHappy = 1;
  int StateEat = -1;  // the eating pose; -1: the happy one

  void Smile() override;
  void SmileLoop();
  // Loops `e` (when sound is on) until the next reaction; the volume is left as it is.
  void Drink_Eat(const engine::AudioClip& e);
  void Smile_Talk();
  void Talk();
  void Wait(bool IsActiveSad);
  void Sad();
  void Stand();
  void PlayAudioSmile();
  void PlayAudioSmileLoop();
  void PlayAudioSad();
  void PlayAudioWaiting();

  static void Reflect(engine::TypeBuilder<BabyControl>& t);

 private:
  void Pose(int bodyState, int mouthState);
  void SetMouth(int mouthState);
  void StopVoice();
  engine::AudioSource* Source() const;
};

}  // namespace game
