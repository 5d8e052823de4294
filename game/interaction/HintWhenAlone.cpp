/*
 * Turns one hint on or off each frame, depending on whether VisibleHints lists a different one.
 */
#include "game/interaction/HintWhenAlone.h"

#include <algorithm>

#include "engine/core/World.h"
#include "game/interaction/VisibleHints.h"

namespace game {

void HintWhenAlone::Update() {
  engine::GameObject* mine = hint.Get();
  if (!mine) return;
  const auto shown = VisibleHints(GetWorld());
  // Its own entry must not count, or a shown hint would hide itself.
  const bool others = std::any_of(shown.begin(), shown.end(), [&](const VisibleHint& h) { return h.hint != mine->Id(); });
  if (mine->ActiveSelf() == others) mine->SetActive(!others);
}

void HintWhenAlone::Reflect(engine::TypeBuilder<HintWhenAlone>& t) { t.Field("hint", &HintWhenAlone::hint).Required(); }

}  // namespace game
