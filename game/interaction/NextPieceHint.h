#pragma once
// A puzzle's pieces show one pointing hand at a time: when a piece is placed
// (and its hand goes with it), the first other piece beside it (under the same
// parent) that still has a hand shows it, unless one of them shows one already.
// Without it the hands ran out after the first piece and a child who follows
// them was left with nothing to follow.
namespace engine {
class GameObject;
}

namespace game {

void ShowNextPieceHint(const engine::GameObject& placed);

}  // namespace game
