#pragma once
// The registration of the character components (RegisterCharacterTypes).
namespace game {
// Registers every character component and its enumerations (idempotent).
void RegisterCharacterTypes();
}  // namespace game
