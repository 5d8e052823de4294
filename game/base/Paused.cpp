/*
 * Tells whether a component's world stands still, meaning a time scale of exactly zero.
 */
#include "game/base/Paused.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace game {

bool GamePaused(const engine::Component& component) { return component.GetWorld().Time().timeScale == 0; }

}  // namespace game
