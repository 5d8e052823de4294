#pragma once
// The reaction component of the skeletal characters (level 1, the intro, some popups).
// A voice line and a named animation per reaction. Expects an AnimController
// and an AudioSource on the same object.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class AnimController;

class CharControl : public engine::Component {
 public:
  std::vector<engine::AudioClip> audio_smile;
  engine::AudioClip audio_sad;  // declared for the scenes; nothing plays it
  std::vector<engine::AudioClip> audio_waiting;

  // Logs "Smile", says a happy line, plays "thaydo"; back to "idle" 2 s later.
  // A second call within 2 s schedules a second "Stand" (both run).
  void Smile();
  void Stand();
  void Speak();
  void XucMieng();
  void DanhRang();
  void ThayDo();
  void Sad() {}
  void PlayAudioSmile();
  void PlayAudioWaiting();

  static void Reflect(engine::TypeBuilder<CharControl>& t);

 private:
  void Play(const char* animationName);
};

}  // namespace game
