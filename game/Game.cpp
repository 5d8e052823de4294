#include "game/Game.h"

#include "game/characters/CharacterTypes.h"
#include "game/effects/EffectsTypes.h"
#include "game/interaction/InteractionTypes.h"
#include "game/levels/level9/Level9Types.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/ShellTypes.h"
#include "game/ads/AdsTypes.h"

// Each subsystem registers its own types; add a line per subsystem.
namespace game {

void RegisterGameTypes() {
  RegisterEffectsTypes();
  RegisterInteractionTypes();
  RegisterCharacterTypes();
  RegisterFinishTypes();
  RegisterLevel9Types();
  RegisterShellTypes();
  RegisterAdsTypes();
}

}  // namespace game
