#pragma once
namespace game {
// Registers the level kit's components (LevelFrame, StepPrompt); idempotent.
void RegisterLevelKitTypes();
}  // namespace game
