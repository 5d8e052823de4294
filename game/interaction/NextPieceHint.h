#pragma once
// A puzzle's pieces show one pointing hand at a time.
// The first piece under `parent` that is still to place (a drag item whose
// touch area is on and that has a hand) shows its hand, unless one of them
// shows one already. Called when a puzzle opens and when a piece is placed
// (`placed`, whose hand has gone with it). Without it the hands ran out after
// the first piece, and a child who follows them was left with nothing to
// follow.
namespace engine {
class GameObject;
}

namespace game {

void ShowNextPieceHint(const engine::GameObject& parent, const engine::GameObject* placed = nullptr);
// The same, for the pieces beside a piece just placed.
void ShowNextPieceHintBeside(const engine::GameObject& placed);

}  // namespace game
