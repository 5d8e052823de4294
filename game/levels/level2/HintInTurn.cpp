/*
 * Decides each frame which one of the waiting items shows its hand, from the items' state alone,
 * so nothing is remembered between frames.
 */
#include "game/levels/level2/HintInTurn.h"

#include "game/base/ObjectParts.h"
#include "game/interaction/DrapItem.h"

namespace game {

void HintInTurn::Update() {
  // A pass of its own, because the carried item may stand later in the list than a hand that would
  // otherwise show.
  bool carried = false;
  for (const auto& hint : hints)
    if (auto* h = hint.Get(); h && h->Parent())
      if (auto* drag = h->Parent()->GetComponent<DrapItem>(); drag && drag->moving) carried = true;
  // Starting as already shown keeps every hand off during a carry.
  bool shown = carried;
  for (const auto& hint : hints) {
    engine::GameObject* h = hint.Get();
    if (!h) continue;
    engine::GameObject* item = h->Parent();
    const bool waits = item && ColliderEnabled(*item);
    const bool show = !shown && waits;
    // Switches only on a change, not every frame.
    if (h->ActiveSelf() != show) h->SetActive(show);
    shown = shown || show;
  }
}

void HintInTurn::Reflect(engine::TypeBuilder<HintInTurn>& t) { t.Field("hints", &HintInTurn::hints); }

}  // namespace game
