#pragma once
// ScriptedPointer: scripted touches for tests, through the same path as a real finger.
//
// Scripted touches for tests, through the same queue as SDL events, so the UI
// hook, the pointer state and the collider handlers see exactly what a finger
// would make. Each call steps the world itself (World::Frame of one frame time,
// 1/60 s unless told), so a test reads like a script:
//
//   engine::ScriptedPointer finger(world);
//   finger.Drag(*toothbrush, *mouth, 0.5f);
//   finger.Tap(*okButton);
//
// A point is a world point or an object; an object means the centre of its
// first switched-on collider's bounds (else its position), taken when the
// finger gets there. World points go to the screen through the main camera.
#include <variant>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class World;
class Input;

class PointerTarget {
 public:
  PointerTarget(Vec2 world) : target(world) {}
  PointerTarget(const GameObject& object) : target(&object) {}
  Vec2 WorldPoint() const;

 private:
  std::variant<Vec2, const GameObject*> target;
};

class ScriptedPointer {
 public:
  // The world needs an Input system (InstallInput) by the first touch.
  explicit ScriptedPointer(World& world, float frameSeconds = 1.f / 60.f);

  // Finger down at the point, then one frame.
  void Press(PointerTarget at);
  // Finger moves to the point (while down or not), then one frame.
  void MoveTo(PointerTarget to);
  // Frames without events for this long (at least one frame).
  void Hold(float seconds);
  // Finger up where it is, then one frame.
  void Release();
  // Press and release on the same point.
  void Tap(PointerTarget at);
  // Press at `from`, `steps` moves spread over `seconds` ending on `to`, release there.
  void Drag(PointerTarget from, PointerTarget to, float seconds, int steps = 10);
  void Frames(int count);

  Vec2 WorldPoint() const { return worldPoint; }

 private:
  void Send(int action, Vec2 world);
  World& world;
  float frameSeconds;
  Vec2 worldPoint;
};

}  // namespace engine
