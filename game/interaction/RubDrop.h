#pragma once
// A rub tool let go on what it rubs does not go home.
// It carries on rubbing by itself, back and forth along its hint's strokes
// (RubHint::RubPath), until its step takes it (the step's script switches its
// touch area off), the child picks it up again, or it has rubbed for
// `kGiveUpSeconds` with the step still not done, when it goes home as any other
// drop would. A small child drops a towel on the wet child and expects it to
// dry her; the rub must not fail for that. DrapItem owns one and drives it.
#include <cstddef>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class World;
}

namespace game {

class RubHint;

class RubDrop {
 public:
  enum class Outcome { Rubbing, Taken, GaveUp };
  static constexpr float kGiveUpSeconds = 20.f;

  // At the release: starts rubbing when `tool` lies on the surface of `hint`
  // (may be null: no rub hint, no rub). True when it started.
  bool Begin(engine::GameObject& tool, const RubHint* hint);
  // One frame of `seconds` (game clock): moves the tool on along the strokes.
  Outcome Step(engine::GameObject& tool, float seconds);
  void Stop() { rubbing = false; }
  bool Rubbing() const { return rubbing; }

 private:
  const RubHint* Hint(const engine::World& world) const;
  bool rubbing = false;
  engine::ObjectId hintObject;
  engine::Vec2 fromOnSurface;  // the start of the current stroke, in the surface's own space
  std::size_t toIndex = 1;     // the path point the tool is heading for
  float legClock = 0;
  float rubbed = 0;
};

}  // namespace game
