#pragma once
// The registration of level 4's script types (RegisterLevel4Types).
namespace game {
// Registers level 4's script types by the names its scene writes.
void RegisterLevel4Types();
}  // namespace game
