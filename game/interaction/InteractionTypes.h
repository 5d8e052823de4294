#pragma once
// Registers the interaction core: draggable items, activation and hints
// (idempotent).
namespace game {
void RegisterInteractionTypes();
}
