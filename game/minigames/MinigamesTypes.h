#pragma once
// The registration of the mini-game components (RegisterMinigamesTypes).
namespace game {
// The popup mini-games' components, by the names scenes use. Idempotent.
void RegisterMinigamesTypes();
}
