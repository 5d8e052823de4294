/*
 * Uses a stored level number at wake to pick matching entries from two parallel lists.
 */
#include "game/effects/TweenSrollEff_LevelChoose.h"

#include "game/base/Settings.h"
#include "game/effects/TweenScrollEff.h"

namespace game {

void TweenSrollEff_LevelChoose::Awake() {
  int v = Settings().GetInt(keys::IsPlayGameNext, 0);
  auto* scroll = GetComponent<TweenScrollEff>();
  if (!scroll || v < 1) return;
  // The stored number counts from 1: 3 picks entry 2 of both lists. Zero, a negative, or a number
  // past the end of either list leaves the TweenScrollEff unchanged.
  auto i = static_cast<std::size_t>(v - 1);
  if (i >= Target.size() || i >= TimeMove.size()) return;
  scroll->Target = Target[i];
  scroll->TimeSroll = TimeMove[i];
}

void TweenSrollEff_LevelChoose::Reflect(engine::TypeBuilder<TweenSrollEff_LevelChoose>& t) {
  t.Field("Target", &TweenSrollEff_LevelChoose::Target);
  t.Field("TimeMove", &TweenSrollEff_LevelChoose::TimeMove);
}

}  // namespace game
