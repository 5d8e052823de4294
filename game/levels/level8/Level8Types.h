#pragma once
namespace game {
// Registers the scripts of level 8, the garden (idempotent).
void RegisterLevel8Types();
}  // namespace game
