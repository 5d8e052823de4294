#pragma once
// The simpler sprite button: squash to 0.8 and back, then the message.
// It ignores the game clock and plays no sound.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class TweenPress2 : public engine::Component {
 public:
  bool EnableCallback = false;
  engine::ObjectRef OJCallback;
  std::string MessageCallback;
  float timeEff = 0;
  bool IsPress = false;
  bool DisableAnimator = false;

  void Press();
  void PressUp();
  void CallBack();
  void FinishTweenPress();

  void OnMouseUpAsButton() override;
  static void Reflect(engine::TypeBuilder<TweenPress2>& t);
};

}  // namespace game
