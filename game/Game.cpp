#include "game/Game.h"

#include "game/effects/EffectsTypes.h"
#include "game/interaction/InteractionTypes.h"

// Each subsystem registers its own types; add a line per subsystem.
namespace game {

void RegisterGameTypes() {
  RegisterEffectsTypes();
  RegisterInteractionTypes();
}

}  // namespace game
