#pragma once
namespace game {
// Registers the scripts of level 3, the classroom (idempotent).
void RegisterLevel3Types();
}  // namespace game
