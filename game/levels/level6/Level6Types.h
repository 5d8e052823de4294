#pragma once
namespace game {
// Registers the scripts of level 6, the toy room (idempotent).
void RegisterLevel6Types();
}  // namespace game
