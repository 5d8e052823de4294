#pragma once
// Registers the interaction core: draggable items, activation and hints, rub-to-clean and pixel masks (idempotent).
namespace game {
void RegisterInteractionTypes();
}
