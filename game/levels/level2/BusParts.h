#pragma once
// What the stop and the school share about the bus.
// Its animator's states and how a child getting on or off is drawn in front of
// it.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// The bus's animator "state" values.
constexpr int kBusDriving = 1;
constexpr int kBusStanding = 2;

// Moves every sprite of `child` (its hint hand excepted) onto the bus's layer
// above the bus body and the open door (layer "Item", orders 0 to 3), its own
// parts kept in their order, and returns the sprites it moved.
std::vector<engine::SpriteRenderer*> DrawInFrontOfBus(engine::GameObject& child);

}  // namespace game
