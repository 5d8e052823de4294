/*
 * Turns touch events into a press in two stages. Plain buttons press from OnMouseUpAsButton; with
 * PressInUI, OnMouseDown records the start point and OnMouseUp judges the gesture. Press starts
 * the first stage, PressUp the second, and CallBack sends the message, each stage lasting timeEff.
 * IsPress guards the first stage against a second Press.
 */
#include "game/effects/TweenPress.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/base/Settings.h"

namespace game {

void TweenPress::OnMouseDown() {
  if (GamePaused(*this)) return;
  if (DisableAnimator) {
    SetAnimatorEnabled(Object(), false);
    // The animation may have stopped mid-turn, and the press tweens change only scale, so the
    // rotation is reset here.
    Object().SetLocalRotation(0);
  }
  if (PressInUI) BeginTouch = TouchWorldPoint();
}

void TweenPress::OnMouseUpAsButton() {
  if (GamePaused(*this) || !Enabled()) return;
  if (DisableAnimator) SetAnimatorEnabled(Object(), false);
  // OnMouseUp returns early unless PressInUI is set, so one release cannot press through both
  // handlers.
  if (!PressInUI) Press();
}

void TweenPress::OnMouseUp() {
  if (GamePaused(*this) || !Enabled() || !PressInUI) return;
  // The limit applies only when the flag is on and both markers are set; a missing marker turns
  // off the check for this axis. The edges count as inside: with markers at -2 and 2, a touch
  // starting at 2 passes and one at 2.1 is dropped.
  if (CheckTouchByX && Min_x && Max_x &&
      (BeginTouch.x < Min_x->Position().x || BeginTouch.x > Max_x->Position().x))
    return;
  if (CheckTouchByY && Min_Y && Max_Y &&
      (BeginTouch.y < Min_Y->Position().y || BeginTouch.y > Max_Y->Position().y))
    return;
  EndTouch = TouchWorldPoint();
  // Tells a tap from a scroll by straight distance: a move of (0.3, 0.2) is about 0.36 and
  // presses, while (0.3, 0.3) is about 0.42 and does not.
  if (engine::Vec2::Distance(BeginTouch, EndTouch) <= 0.4f) Press();
}

void TweenPress::Press() {
  if (IsPress) return;
  // Skipped while the object's source is still playing, so clicks don't pile up.
  if (PlaySoundClick && ClipSet(audioclick) && !ClipPlaying(Object()) && SoundAllowed())
    PlayClipOnce(Object(), audioclick, 1.f);
  IsPress = true;
  if (myHelp) myHelp->SetActive(false);
  // No method here turns the collider on again; a further touch depends on other code doing so.
  if (DisableCollider) SetColliderEnabled(Object(), false);
  switch (scaleType) {
    // With no tween to wait for, a plain delay keeps the timing equal: for each type the message
    // comes after 2 * timeEff, for example 0.2 s when timeEff is 0.1.
    case ScaleType::None: Invoke(&TweenPress::PressUp, timeEff); break;
    case ScaleType::ScaleIn_Out:
      engine::Tween::Scale(Object(), {0.8f, 0.8f}, timeEff).OnComplete(Guarded(*this, [](TweenPress& p) {
        p.PressUp();
      }));
      break;
    case ScaleType::ScaleOut:
      engine::Tween::Scale(Object(), {1.1f, 1.1f}, timeEff).OnComplete(Guarded(*this, [](TweenPress& p) {
        p.PressUp();
      }));
      break;
  }
}

void TweenPress::PressUp() {
  IsPress = false;
  if (scaleType == ScaleType::ScaleIn_Out)
    engine::Tween::Scale(Object(), {1.f, 1.f}, timeEff).OnComplete(Guarded(*this, [](TweenPress& p) {
      p.CallBack();
    }));
  else
    Invoke(&TweenPress::CallBack, timeEff);  // a ScaleOut button stays swollen
}

void TweenPress::CallBack() {
  IsPress = false;
  if (EnableCallback && OJCallback) OJCallback->SendMessage(MessageCallback);
}

// Clears only the flag; tweens and delayed calls already started still run and send their message.
void TweenPress::FinishTweenPress() { IsPress = false; }

void TweenPress::Reflect(engine::TypeBuilder<TweenPress>& t) {
  t.Field("PressInUI", &TweenPress::PressInUI);
  t.Field("EnableCallback", &TweenPress::EnableCallback);
  t.Field("DisableCollider", &TweenPress::DisableCollider);
  t.Field("DisableAnimator", &TweenPress::DisableAnimator);
  t.Field("scaleType", &TweenPress::scaleType);
  t.Field("OJCallback", &TweenPress::OJCallback);
  t.MethodNameField("MessageCallback", &TweenPress::MessageCallback, "OJCallback");
  t.Field("timeEff", &TweenPress::timeEff);
  t.Field("IsPress", &TweenPress::IsPress);
  t.Field("PlaySoundClick", &TweenPress::PlaySoundClick);
  t.Field("audioclick", &TweenPress::audioclick);
  t.Field("myHelp", &TweenPress::myHelp);
  t.Field("Min_x", &TweenPress::Min_x);
  t.Field("Max_x", &TweenPress::Max_x);
  t.Field("Min_Y", &TweenPress::Min_Y);
  t.Field("Max_Y", &TweenPress::Max_Y);
  t.Field("CheckTouchByX", &TweenPress::CheckTouchByX);
  t.Field("CheckTouchByY", &TweenPress::CheckTouchByY);
  t.Field("BeginTouch", &TweenPress::BeginTouch);
  t.Field("EndTouch", &TweenPress::EndTouch);
  t.Method("Press", &TweenPress::Press);
  t.Method("PressUp", &TweenPress::PressUp);
  t.Method("CallBack", &TweenPress::CallBack);
  t.Method("FinishTweenPress", &TweenPress::FinishTweenPress);
}

}  // namespace game
