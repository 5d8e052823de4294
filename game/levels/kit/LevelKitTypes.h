#pragma once
// The registration of the level kit's components (RegisterLevelKitTypes).
namespace game {
// Registers the level kit's components (LevelFrame, StepPrompt); idempotent.
void RegisterLevelKitTypes();
}  // namespace game
