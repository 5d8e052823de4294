/*
 * Registers the level kit's two components under the names by which the registry knows them.
 */
#include "game/levels/kit/LevelKitTypes.h"

#include "engine/core/Registry.h"
#include "game/levels/kit/LevelFrame.h"
#include "game/levels/kit/StepPrompt.h"

namespace game {

void RegisterLevelKitTypes() {
  engine::Registry::Register<LevelFrame>("LevelFrame");
  engine::Registry::Register<StepPrompt>("StepPrompt");
}

}  // namespace game
