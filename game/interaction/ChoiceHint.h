#pragma once
// One pointing hand for a choice among several things (level 10's "who wants a bath?").
// It points at each choice in turn, `dwellSeconds` at each, and glides to the
// next, for as long as it is on, so the screen shows one hand and every choice
// is offered. Each choice's ActiveToPlay names this hand as its Help, so it
// shows when they wake and whatever plays by the hints taps a choice it points
// at. Choices that are off or untouchable are skipped.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/interaction/HintHand.h"

namespace game {

class ChoiceHint : public HintHand {
 public:
  std::vector<engine::ObjectRef> choices;
  engine::Vec2 offset;  // where the fingertip goes from each choice's place, world units
  float dwellSeconds = 1.2f;
  float moveSeconds = 0.5f;

  // The choice the hand points at (or is about to), null when none is there.
  engine::GameObject* Pointed() const;

  void Update() override;
  static void Reflect(engine::TypeBuilder<ChoiceHint>& t);

 private:
  std::vector<engine::GameObject*> Open() const;
  int pointed = -1;  // index into Open() at the last update
};

}  // namespace game
