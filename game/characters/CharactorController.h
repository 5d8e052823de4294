#pragma once
// A marker placed on character roots by the scenes; it has no fields and no behaviour.
#include "engine/core/Component.h"

namespace game {

class CharactorController : public engine::Component {};

}  // namespace game
