#pragma once
namespace game {
// Registers the scripts of level 5, snack time (idempotent).
void RegisterLevel5Types();
}  // namespace game
