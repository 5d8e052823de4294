#include "game/levels/level9/PressIconBonruatay.h"

#include "engine/core/GameObject.h"

namespace game {

void PressIconBonruatay::Show() {
  if (auto* g = gr2.Get()) g->SetActive(true);
  if (auto* g = gr1.Get()) g->SetActive(false);
}

void PressIconBonruatay::Reflect(engine::TypeBuilder<PressIconBonruatay>& t) {
  t.Field("gr2", &PressIconBonruatay::gr2);
  t.Field("gr1", &PressIconBonruatay::gr1);
  t.Method("Show", &PressIconBonruatay::Show);
}

}  // namespace game
