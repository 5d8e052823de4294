#pragma once
namespace game {
// Registers the scripts of level 7, the aquarium (idempotent).
void RegisterLevel7Types();
}  // namespace game
