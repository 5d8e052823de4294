#include "game/levels/level9/PressIconBonruatay.h"

#include "engine/core/GameObject.h"
#include "game/levels/kit/LevelSteps.h"

namespace game {

void PressIconBonruatay::Show() {
  SetActiveIfThere(gr2, true);
  SetActiveIfThere(gr1, false);
  // Its work is done: the room it belongs to comes back at the end without it.
  Object().SetActive(false);
}

void PressIconBonruatay::Reflect(engine::TypeBuilder<PressIconBonruatay>& t) {
  t.Field("gr2", &PressIconBonruatay::gr2);
  t.Field("gr1", &PressIconBonruatay::gr1);
  t.Method("Show", &PressIconBonruatay::Show);
}

}  // namespace game
