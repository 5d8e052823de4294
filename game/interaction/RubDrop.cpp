#include "game/interaction/RubDrop.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/interaction/RubHint.h"

namespace game {

namespace {
// Slower than the hint's strokes: the tool is seen rubbing, not flying about.
constexpr float kStrokeStretch = 1.5f;
}  // namespace

const RubHint* RubDrop::Hint(const engine::World& world) const {
  engine::GameObject* o = world.Find(hintObject);
  return o ? o->GetComponent<RubHint>() : nullptr;
}

bool RubDrop::Begin(engine::GameObject& tool, const RubHint* hint) {
  rubbing = false;
  if (!hint || hint->tool.Get() != &tool || hint->RubPath().size() < 2 || !hint->ToolOnSurface()) return false;
  engine::GameObject* surface = hint->surface.Get();
  hintObject = hint->Object().Id();
  fromOnSurface = surface->InverseTransformPoint(tool.Position());
  toIndex = 1;
  legClock = 0;
  rubbed = 0;
  rubbing = true;
  return true;
}

RubDrop::Outcome RubDrop::Step(engine::GameObject& tool, float seconds) {
  if (!rubbing) return Outcome::Taken;
  const RubHint* hint = Hint(tool.GetWorld());
  engine::GameObject* surface = hint ? hint->surface.Get() : nullptr;
  // The step took the tool (its touch area goes off when it is done with it).
  if (!ColliderEnabled(tool)) {
    rubbing = false;
    return Outcome::Taken;
  }
  rubbed += seconds;
  if (!surface || rubbed >= kGiveUpSeconds) {
    rubbing = false;
    return Outcome::GaveUp;
  }
  // Points live on the surface, so a view that zooms in carries them along.
  const std::vector<engine::Vec2> path = hint->RubPath();
  if (path.size() < 2) {
    rubbing = false;
    return Outcome::GaveUp;
  }
  const float legSeconds = std::max(hint->strokeSeconds * kStrokeStretch, 0.05f);
  legClock += seconds;
  while (legClock >= legSeconds) {
    legClock -= legSeconds;
    fromOnSurface = surface->InverseTransformPoint(path[std::min(toIndex, path.size() - 1)]);
    toIndex = toIndex + 1 < path.size() ? toIndex + 1 : 1;
  }
  const engine::Vec2 from = surface->TransformPoint(fromOnSurface);
  const engine::Vec2 to = path[std::min(toIndex, path.size() - 1)];
  tool.SetPosition(engine::Vec2::Lerp(from, to, legClock / legSeconds));
  return Outcome::Rubbing;
}

}  // namespace game
