#pragma once
// A group of foam bubbles (its children's sprites), faded in or out one step at a time by whoever rinses or lathers it.
// Alpha is not clamped: a group faded past clean stays clean, one faded past
// shown stays shown. A group without children is shown and clean at once.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class BubbleManager : public engine::Component {
 public:
  int NumberFindChil = 0;  // children when the group started

  // One fade-in step of 0.003; true when no child is below fully opaque.
  bool CheckShow();
  // One fade-out step of 0.003; true when no child is visible.
  bool CheckClean();

  void Start() override;
  static void Reflect(engine::TypeBuilder<BubbleManager>& t);

 private:
  bool Fade(float delta);
};

}  // namespace game
