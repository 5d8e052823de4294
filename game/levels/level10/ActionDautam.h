#pragma once
// Level 10: marks the shower-gel action object in the scene.
// No fields, no behaviour.
#include "engine/core/Component.h"

namespace game {

class ActionDautam : public engine::Component {};

}  // namespace game
