#include "game/Game.h"

// Each subsystem registers its own types; add a line per subsystem.
namespace game {

void RegisterGameTypes() {
}

}  // namespace game
