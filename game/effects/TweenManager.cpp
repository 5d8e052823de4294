/*
 * Moves an object between two local positions and finishes each slide in one shared callback. Both
 * public moves set `destroy` and then call Slide; when the tween completes, the caller's action
 * runs first, then OnDoneMoveTo for outward slides, then Kill. Any of these steps may remove the
 * object, so the callback finds the component again by id.
 */
#include "game/effects/TweenManager.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"

namespace game {

// Must be taken in Awake: Start may already begin sliding the object away from its resting place.
void TweenManager::Awake() { posDf = Object().LocalPosition(); }

void TweenManager::Start() {
  if (showWhenActive) MoveToNewPosition(false);
}

void TweenManager::MoveToNewPosition(bool des, std::function<void()> action) {
  // Read only when a slide ends. If MoveToNewPosition(true) is followed by
  // MoveBackPositionDefault(false) while still running, the first slide finds false at its end and
  // the object stays.
  destroy = des;
  Slide(posNew, easeType, true, std::move(action));
}

void TweenManager::MoveBackPositionDefault(bool des, std::function<void()> action) {
  destroy = des;
  Slide(posDf, engine::Ease::OutQuad, false, std::move(action));
}

void TweenManager::Slide(engine::Vec2 to, engine::Ease ease, bool outward, std::function<void()> action) {
  // The callback holds the id rather than `this`, which could dangle by the time the tween
  // completes.
  engine::ObjectId self = Id();
  engine::Tween::MoveLocal(Object(), to, TimeMove)
      .SetEase(ease)
      .OnComplete([self, outward, action = std::move(action)] {
        if (action) action();
        // The action may have destroyed this component (or its object).
        auto* me = dynamic_cast<TweenManager*>(engine::FindComponentById(self));
        if (!me || me->IsDestroyed()) return;
        if (outward) me->OnDoneMoveTo.Invoke();
        // Looked up a second time because a listener of OnDoneMoveTo may have destroyed the
        // component, leaving `me` unusable.
        if (auto* again = dynamic_cast<TweenManager*>(engine::FindComponentById(self)); again && !again->IsDestroyed())
          again->Kill();
      });
}

void TweenManager::MoveToNewPositionByName(bool des) { MoveToNewPosition(des); }
void TweenManager::MoveBackPositionDefaultByName(bool des) { MoveBackPositionDefault(des); }

// Jumps at once, with no tween, action or Kill.
void TweenManager::SetPositionDefault() { Object().SetLocalPosition(posDf); }

void TweenManager::Kill() {
  if (destroy) GetWorld().Destroy(&Object());
}

void TweenManager::Reflect(engine::TypeBuilder<TweenManager>& t) {
  t.Field("posNew", &TweenManager::posNew);
  t.Field("posDf", &TweenManager::posDf);
  t.Field("TimeMove", &TweenManager::TimeMove);
  t.Field("easeType", &TweenManager::easeType);
  t.Field("showWhenActive", &TweenManager::showWhenActive);
  t.Field("OnDoneMoveTo", &TweenManager::OnDoneMoveTo);
  t.Field("destroy", &TweenManager::destroy);
  // By name the slides take only the destroy flag.
  t.Method("MoveToNewPosition", &TweenManager::MoveToNewPositionByName);
  t.Method("MoveBackPositionDefault", &TweenManager::MoveBackPositionDefaultByName);
  t.Method("SetPositionDefault", &TweenManager::SetPositionDefault);
  t.Method("Kill", &TweenManager::Kill);
}

}  // namespace game
