#pragma once
// A popup whose character speaks one or two lines, then hands over.
// After timeDelayPlaySound the mouth talks, each line plays (sound rule), and
// when the lines' lengths have passed the popup closes and switches
// OJReceiveMess on, sending it mess. The waits are the clip lengths even with
// sound off, so the popup lasts as long either way.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ShowPopup : public engine::Component {
 public:
  float timeDelayPlaySound = 0;
  engine::AudioClip audio_popup;
  engine::AudioClip audio_popup2;
  float time = 0;
  float time2 = 0;
  engine::ObjectRef OJReceiveMess;
  std::string mess;
  engine::ObjectRef MouthSpeak;
  engine::ObjectRef MouthDF;
  engine::ObjectRef TextPopup;

  void PlayAudio();
  void PlayAudio2();
  void ClosePopup();
  void Next();
  void Start() override;
  static void Reflect(engine::TypeBuilder<ShowPopup>& t);
};

}  // namespace game
