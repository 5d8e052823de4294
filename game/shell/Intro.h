#pragma once
// The home screen's welcome.
// A character walks in, presents a popup while two voice lines play, then takes
// the popup away and walks off; the intro then removes itself. The waits follow
// the clip lengths whether or not sound is on, so the intro always takes the
// same time. While a popup dims the screen (more games, the grown-ups' gate,
// the quit dialog), the presented popup is hidden: it stands in the world right
// behind the popup's panel and would show through as a second card.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Intro : public engine::Component {
 public:
  engine::ObjectRef Character;  // carries a CharControl and a TweenManager
  engine::ObjectRef Popup;
  engine::AudioClip AudioIntro1;
  engine::AudioClip AudioIntro2;
  engine::AudioClip audiopopup_phongto;
  int index = 0;

  void Start() override;
  void Update() override;
  void ShowPopup();
  void PlayAudioPopup();
  void ClosePopup();
  void DestroyIntro();
  void PlayAudio(const engine::AudioClip& clip);

  static void Reflect(engine::TypeBuilder<Intro>& t);
};

}  // namespace game
