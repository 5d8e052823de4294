#pragma once
// UI1: level 1's icon bar, its icons brought in one at a time.
//
// Level 1's icon bar: slides in, brings its icons in one a second with a
// bounce, hands icon 0 to the activation mechanism, and when an icon is
// chosen switches on that icon's object and slides out.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class UI1 : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Icons;
  std::vector<engine::ObjectRef> ItemsUseWhenIconSelect;
  engine::AudioClip audio_moveeff;
  int indexIcon = 0;

  void Start() override;
  void MoveInScreen();
  void MoveOutScreen();
  void ShowIcon();
  void ActiveIcon_0();
  void Call_ActiveIcon_1();
  void ActiveIcon_1();
  void Icon_0_Select();
  void Icon_1_Select();
  void PlayAudioMoveEff();

  static void Reflect(engine::TypeBuilder<UI1>& t);

 private:
  void ActivateIcon(std::size_t index);
  void SelectIcon(std::size_t index);
};

}  // namespace game
