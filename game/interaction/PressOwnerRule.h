#pragma once
// Which touch area a press goes to where two overlap: the one the current step wants wins.
// A step wants the thing its visible hint shows (the item a drag hand carries,
// the rub tool, the tapped or held thing: VisibleHints.h), so a bigger touch
// area drawn in front (a character who smiles when tapped, a neighbouring item)
// never takes the press meant for it. Elsewhere, and while no hint shows, the
// front-most collider takes the press as before.
namespace engine {
class Collider2D;
}

namespace game {

bool CurrentStepWants(const engine::Collider2D& collider);

// Hands the rule to the engine's touch routing (once per process).
void InstallPressOwnerRule();

}  // namespace game
