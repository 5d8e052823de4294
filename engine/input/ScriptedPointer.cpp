/*
 * Turns scripted touches into Input events and steps the world so that they get handled. Press,
 * MoveTo and Release go through Send, which stores the world point, pushes one event and then runs
 * one frame; Tap and Drag are built from them. Release reuses the stored point, so the finger
 * lifts where the last event put it.
 */
#include "engine/input/ScriptedPointer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"

namespace engine {

Vec2 PointerTarget::WorldPoint() const {
  if (auto* p = std::get_if<Vec2>(&target)) return *p;
  // The target holds a bare pointer, so the object must still exist when the point is read.
  const GameObject* o = std::get<const GameObject*>(target);
  for (auto* c : o->GetComponents<Collider2D>())
    if (c->IsActiveAndEnabled()) {
      Rect r = c->Bounds();
      return {r.x + r.w / 2, r.y + r.h / 2};
    }
  return o->Position();
}

ScriptedPointer::ScriptedPointer(World& world, float frameSeconds)
    : world(world), frameSeconds(frameSeconds) {}

void ScriptedPointer::Send(int action, Vec2 world) {
  worldPoint = world;
  const Camera* camera = Camera::Main(this->world);
  OrthoView view = camera ? camera->View() : OrthoView{};
  if (auto* input = this->world.GetSystem<Input>()) input->Push({static_cast<PointerAction>(action), view.WorldToScreen(world, Camera::ScreenSize())});
  else Log::Error("ScriptedPointer: the world has no Input system; the touch goes nowhere");
  Frames(1);
}

void ScriptedPointer::Press(PointerTarget at) { Send(static_cast<int>(PointerAction::Down), at.WorldPoint()); }
void ScriptedPointer::MoveTo(PointerTarget to) { Send(static_cast<int>(PointerAction::Move), to.WorldPoint()); }
void ScriptedPointer::Release() { Send(static_cast<int>(PointerAction::Up), worldPoint); }

void ScriptedPointer::Hold(float seconds) {
  // Rounds up to whole frames. The small subtraction keeps float error from adding one: 0.5 s at
  // 1/60 s gives 30.
  Frames(std::max(1, static_cast<int>(std::ceil(seconds / frameSeconds - 1e-4f))));
}

void ScriptedPointer::Tap(PointerTarget at) {
  Press(at);
  Release();
}

void ScriptedPointer::Drag(PointerTarget from, PointerTarget to, float seconds, int steps) {
  steps = std::max(1, steps);
  Press(from);
  Vec2 start = worldPoint;
  // MoveTo already runs one frame, hence the later wait of one less: 0.5 s in 10 steps is 3 frames
  // per step.
  int framesPerStep = std::max(1, static_cast<int>(std::lround(seconds / steps / frameSeconds)));
  for (int i = 1; i <= steps; ++i) {
    // The end is read at each step, so a moving target is followed.
    MoveTo(Vec2::Lerp(start, to.WorldPoint(), static_cast<float>(i) / steps));
    if (framesPerStep > 1) Frames(framesPerStep - 1);
  }
  Release();
}

void ScriptedPointer::Frames(int count) {
  for (int i = 0; i < count; ++i) world.Frame(frameSeconds);
}

}  // namespace engine
