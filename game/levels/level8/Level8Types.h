#pragma once
// The registration of level 8's script types (RegisterLevel8Types).
namespace game {
// Registers the scripts of level 8, the garden (idempotent).
void RegisterLevel8Types();
}  // namespace game
