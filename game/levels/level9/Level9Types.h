#pragma once
namespace game {
// Registers the scripts of level 9, the washroom (idempotent).
void RegisterLevel9Types();
}  // namespace game
