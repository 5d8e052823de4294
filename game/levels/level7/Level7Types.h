#pragma once
// The registration of level 7's script types (RegisterLevel7Types).
namespace game {
// Registers the scripts of level 7, the aquarium (idempotent).
void RegisterLevel7Types();
}  // namespace game
