/*
 * Ends a thrown plane's life: shows the lying plane, lets the marked one request the second
 * speech, then destroys itself.
 */
#include "game/levels/level3/NemMaybay.h"

#include "engine/core/World.h"
#include "game/levels/level3/Lv3Manager.h"

namespace game {

void NemMaybay::Done() {
  if (auto* lying = maybaydrap.Get()) lying->SetActive(true);
  if (IsFinish)
    if (auto* m = manager.Get()) m->Call_ShowPopup2();
  // Destruction comes last; the 2 s delay before the speech runs on the manager, so it outlives
  // this object.
  GetWorld().Destroy(&Object());
}

void NemMaybay::Reflect(engine::TypeBuilder<NemMaybay>& t) {
  t.Field("maybaydrap", &NemMaybay::maybaydrap);
  t.Field("IsFinish", &NemMaybay::IsFinish);
  t.Field("manager", &NemMaybay::manager);
  t.Method("Done", &NemMaybay::Done);
}

}  // namespace game
