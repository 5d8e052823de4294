/*
 * Finds the scroll view above the object in Start, then lets Scroll animate its vertical position
 * a single time.
 */
#include "game/effects/TweenScrollEff.h"

#include "engine/render/ScrollView.h"
#include "engine/tween/Tween.h"

namespace game {

void TweenScrollEff::Start() {
  // The search begins at the parent; without a parent, scrollRect keeps the value it was given.
  if (engine::GameObject* parent = Object().Parent()) scrollRect = parent->GetComponentInParent<engine::ScrollView>();
}

void TweenScrollEff::Scroll() {
  if (!isFirst) return;
  // Spent before the view is looked up, so a call that finds no view also uses up the single run.
  isFirst = false;
  engine::ScrollView* view = scrollRect.Get();
  if (!view) return;
  engine::Ref<engine::ScrollView> ref = view;
  // The view can vanish during the tween, so both lambdas test the reference first. The final
  // arguments are the goal, 1 for the top, and the duration in seconds.
  engine::Tween::Float(
      view->Object(), [ref] { return ref ? ref->VerticalNormalizedPosition() : 1.f; },
      [ref](float v) {
        if (ref) ref->SetVerticalNormalizedPosition(v);
      },
      1.f, 1.f);
}

void TweenScrollEff::Reflect(engine::TypeBuilder<TweenScrollEff>& t) {
  t.Field("Target", &TweenScrollEff::Target);
  t.Field("TimeSroll", &TweenScrollEff::TimeSroll);
  t.Field("scrollRect", &TweenScrollEff::scrollRect);
  t.Field("isFirst", &TweenScrollEff::isFirst);
  t.Method("Scroll", &TweenScrollEff::Scroll);
}

}  // namespace game
