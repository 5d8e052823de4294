#pragma once
// The registration of level 9's script types (RegisterLevel9Types).
namespace game {
// Registers the scripts of level 9, the washroom (idempotent).
void RegisterLevel9Types();
}  // namespace game
