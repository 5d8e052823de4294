#pragma once
// The registration of level 2's script types (RegisterLevel2Types).
namespace game {
// Registers level 2's script types by the names its scene uses.
void RegisterLevel2Types();
}  // namespace game
