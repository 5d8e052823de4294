#pragma once
// The registration of level 5's script types (RegisterLevel5Types).
namespace game {
// Registers the scripts of level 5, snack time (idempotent).
void RegisterLevel5Types();
}  // namespace game
