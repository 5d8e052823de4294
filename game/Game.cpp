#include "game/Game.h"

#include "game/ads/AdsTypes.h"
#include "game/characters/CharacterTypes.h"
#include "game/effects/EffectsTypes.h"
#include "game/interaction/InteractionTypes.h"
#include "game/interaction/PressOwnerRule.h"
#include "game/interaction/TouchAreas.h"
#include "game/levels/kit/LevelKitTypes.h"
#include "game/minigames/MinigamesTypes.h"
#include "game/remote/RemoteTypes.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/ShellTypes.h"

namespace game {

// Defined by the level table (game/levels/CMakeLists.txt): every level's types.
void RegisterLevelTypes();

// Each subsystem registers its own types; the levels come from the level table.
void RegisterGameTypes() {
  RegisterEffectsTypes();
  RegisterInteractionTypes();
  RegisterCharacterTypes();
  RegisterFinishTypes();
  RegisterMinigamesTypes();
  RegisterShellTypes();
  RegisterAdsTypes();
  RegisterRemoteTypes();
  RegisterLevelKitTypes();
  RegisterLevelTypes();
  AddTouchAreaCheck();
  InstallPressOwnerRule();
}

}  // namespace game
