#pragma once
namespace game {
// Registers every character component and its enumerations (idempotent).
void RegisterCharacterTypes();
}  // namespace game
