/*
 * Runs a press as two timed halves, Press then PressUp, with CallBack at the end. The delayed
 * calls drive the sequence and the scale tweens merely run beside them, both using timeEff.
 * IsPress stays set from Press until CallBack, so taps in between are ignored.
 */
#include "game/effects/TweenPress2.h"

#include "engine/tween/Tween.h"
#include "game/base/ObjectParts.h"

namespace game {

void TweenPress2::OnMouseUpAsButton() { Press(); }

void TweenPress2::Press() {
  if (IsPress) return;
  if (DisableAnimator) {
    SetAnimatorEnabled(Object(), false);
    // A stopped animation can leave any pose; scale and rotation are put back to rest so that the
    // squash starts from normal size.
    Object().SetLocalScale({1, 1});
    Object().SetLocalRotation(0);
  }
  IsPress = true;
  engine::Tween::Scale(Object(), {0.8f, 0.8f}, timeEff);
  // With timeEff at 0.15, PressUp comes after 0.15 s and the message after 0.3 s.
  Invoke(&TweenPress2::PressUp, timeEff);
}

void TweenPress2::PressUp() {
  engine::Tween::Scale(Object(), {1.f, 1.f}, timeEff);
  Invoke(&TweenPress2::CallBack, timeEff);
}

void TweenPress2::CallBack() {
  IsPress = false;
  if (EnableCallback && OJCallback) OJCallback->SendMessage(MessageCallback);
}

// Lets a new Press in early, but the pending calls still run.
void TweenPress2::FinishTweenPress() { IsPress = false; }

void TweenPress2::Reflect(engine::TypeBuilder<TweenPress2>& t) {
  t.Field("EnableCallback", &TweenPress2::EnableCallback);
  t.Field("OJCallback", &TweenPress2::OJCallback);
  t.MethodNameField("MessageCallback", &TweenPress2::MessageCallback, "OJCallback");
  t.Field("timeEff", &TweenPress2::timeEff);
  t.Field("IsPress", &TweenPress2::IsPress);
  t.Field("DisableAnimator", &TweenPress2::DisableAnimator);
  t.Method("Press", &TweenPress2::Press);
  t.Method("PressUp", &TweenPress2::PressUp);
  t.Method("CallBack", &TweenPress2::CallBack);
  t.Method("FinishTweenPress", &TweenPress2::FinishTweenPress);
}

}  // namespace game
