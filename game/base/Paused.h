#pragma once
// The pause of the game: the game clock at 0 (the quit dialog is open).
// Touch handlers, per-frame steps and press effects do nothing while it holds;
// the dialog's own buttons work regardless.
namespace engine {
class Component;
}

namespace game {

// The clock of the world the component lives in is 0.
bool GamePaused(const engine::Component& component);

}  // namespace game
