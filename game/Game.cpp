#include "game/Game.h"

#include "game/characters/CharacterTypes.h"
#include "game/effects/EffectsTypes.h"
#include "game/interaction/InteractionTypes.h"
#include "game/shell/FinishScreen.h"

// Each subsystem registers its own types; add a line per subsystem.
namespace game {

void RegisterGameTypes() {
  RegisterEffectsTypes();
  RegisterInteractionTypes();
  RegisterCharacterTypes();
  RegisterFinishTypes();
}

}  // namespace game
