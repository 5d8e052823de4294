#pragma once
// The registration of level 6's script types (RegisterLevel6Types).
namespace game {
// Registers the scripts of level 6, the toy room (idempotent).
void RegisterLevel6Types();
}  // namespace game
