/*
 * Keeps a scroll position within range and finds the object that scrolls.
 */
#include "engine/render/ScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

void ScrollView::SetVerticalNormalizedPosition(float value) {
  // 1.3 becomes 1 and -0.2 becomes 0, so an overshooting tween stops at the ends.
  verticalNormalizedPosition = std::clamp(value, 0.f, 1.f);
}

GameObject* ScrollView::Content() const {
  if (GameObject* c = content.Get()) return c;
  return Object().Child(0);
}

void ScrollView::Reflect(TypeBuilder<ScrollView>& t) {
  t.Field("content", &ScrollView::content);
  t.Field("verticalNormalizedPosition", &ScrollView::verticalNormalizedPosition);
  t.Method("SetVerticalNormalizedPosition", &ScrollView::SetVerticalNormalizedPosition);
}

}  // namespace engine
