/*
 * Picks the one puzzle piece whose pointing hand should show next. It walks the parent's children
 * in order, skipping the piece just placed and those that are destroyed, switched off or no longer
 * touchable.
 */
#include "game/interaction/NextPieceHint.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/DrapItem.h"

namespace game {
namespace {
// One enabled collider is enough; a piece with none at all counts as not touchable.
bool HasEnabledCollider(const engine::GameObject& o) {
  for (auto* c : o.GetComponents<engine::Collider2D>())
    if (c->Enabled()) return true;
  return false;
}
}  // namespace

void ShowNextPieceHintBeside(const engine::GameObject& placed) {
  if (const engine::GameObject* parent = placed.Parent()) ShowNextPieceHint(*parent, &placed);
}

void ShowNextPieceHint(const engine::GameObject& parent, const engine::GameObject* placed) {
  engine::GameObject* next = nullptr;
  for (engine::GameObject* piece : parent.Children()) {
    if (piece == placed || piece->IsDestroyed() || !piece->ActiveSelf()) continue;
    auto* drag = piece->GetComponent<DrapItem>();
    if (!drag || !HasEnabledCollider(*piece)) continue;  // placed for good (or on its way home)
    engine::GameObject* hand = drag ? drag->Help1.Get() : nullptr;
    if (!hand || hand->IsDestroyed()) continue;
    if (hand->ActiveSelf()) return;
    // Only remembered here, not shown yet: a later piece may already show its hand, and then
    // nothing must change.
    if (!next) next = hand;
  }
  if (next) next->SetActive(true);
}

}  // namespace game
