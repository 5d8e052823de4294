#pragma once
// Turns a sprite with a collider into a button.
// A squash or swell on tap, a click, then the message MessageCallback to
// OJCallback. In a scrolling list (PressInUI) a tap counts only when the finger
// moved at most 0.4 units and started inside the list window. A running press
// cannot be cancelled and swallows further taps.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class TweenPress : public engine::Component {
 public:
  enum class ScaleType { ScaleIn_Out = 0, ScaleOut = 1, None = 2 };

  bool PressInUI = false;
  bool EnableCallback = false;
  bool DisableCollider = false;
  bool DisableAnimator = false;
  ScaleType scaleType = ScaleType::ScaleIn_Out;
  engine::ObjectRef OJCallback;
  std::string MessageCallback;
  float timeEff = 0;
  bool IsPress = false;
  bool PlaySoundClick = false;
  engine::AudioClip audioclick;
  engine::ObjectRef myHelp;
  engine::ObjectRef Min_x, Max_x, Min_Y, Max_Y;
  bool CheckTouchByX = false;
  bool CheckTouchByY = false;
  engine::Vec2 BeginTouch;
  engine::Vec2 EndTouch;

  void Press();
  void PressUp();
  void CallBack();
  void FinishTweenPress();

  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseUpAsButton() override;
  static void Reflect(engine::TypeBuilder<TweenPress>& t);

};

}  // namespace game
