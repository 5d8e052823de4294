#pragma once
// ScrollView: a vertical scroll area that shows part of its content and clips the rest.
//
// A vertical scroll area: its own rectangle is the window onto `content` (a
// child, usually with a VerticalLayout), and children are clipped to it. The
// normalised position runs from 1 (top of the content showing) to 0 (bottom);
// a tween drives it through Get/Set, a drag moves it with the finger. Content
// no taller than the view stays at the top.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class ScrollView : public Component {
 public:
  ObjectRef content;  // null: the first child
  float verticalNormalizedPosition = 1;

  float VerticalNormalizedPosition() const { return verticalNormalizedPosition; }
  // Clamped to [0, 1].
  void SetVerticalNormalizedPosition(float value);
  GameObject* Content() const;
  static void Reflect(TypeBuilder<ScrollView>& t);
};

}  // namespace engine
