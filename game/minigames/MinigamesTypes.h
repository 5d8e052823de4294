#pragma once
namespace game {
// The popup mini-games' components, by the names scenes use. Idempotent.
void RegisterMinigamesTypes();
}
