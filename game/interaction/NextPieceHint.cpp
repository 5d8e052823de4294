#include "game/interaction/NextPieceHint.h"

#include "engine/core/GameObject.h"
#include "game/interaction/DrapItem.h"

namespace game {

void ShowNextPieceHint(const engine::GameObject& placed) {
  const engine::GameObject* parent = placed.Parent();
  if (!parent) return;
  engine::GameObject* next = nullptr;
  for (engine::GameObject* piece : parent->Children()) {
    if (piece == &placed || piece->IsDestroyed() || !piece->ActiveSelf()) continue;
    auto* drag = piece->GetComponent<DrapItem>();
    engine::GameObject* hand = drag ? drag->Help1.Get() : nullptr;
    if (!hand || hand->IsDestroyed()) continue;
    if (hand->ActiveSelf()) return;
    if (!next) next = hand;
  }
  if (next) next->SetActive(true);
}

}  // namespace game
