/*
 * Answers the engine's press query by searching the visible hints of the collider's own world for
 * one whose thing is the collider's object, matched by id.
 */
#include "game/interaction/PressOwnerRule.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/VisibleHints.h"

namespace game {

bool CurrentStepWants(const engine::Collider2D& collider) {
  const engine::GameObject& object = collider.Object();
  for (const VisibleHint& hint : VisibleHints(object.GetWorld()))
    if (hint.thing == object.Id()) return true;
  return false;
}

void InstallPressOwnerRule() { engine::SetPressWantedQuery(CurrentStepWants); }

}  // namespace game
