#pragma once
// The registration of level 3's script types (RegisterLevel3Types).
namespace game {
// Registers the scripts of level 3, the classroom (idempotent).
void RegisterLevel3Types();
}  // namespace game
