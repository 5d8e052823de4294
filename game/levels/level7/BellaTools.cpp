/*
 * Turns a drop on Bella into the matching action of BellaTaoBecacanh. The shared trigger handler
 * does the checks and the clean-up, and each concrete tool only chooses the action in UseOn.
 */
#include "game/levels/level7/BellaTools.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level7/BellaTaoBecacanh.h"

namespace game {

void BellaTool::OnTriggerEnter2D(engine::Collider2D& other) {
  // A contact that arrives after the tool was destroyed must not run the action, and advance
  // Bella's counters, a second time.
  if (IsDestroyed() || &other != BellaTarget.Get()) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* bella = other.Object().GetComponent<BellaTaoBecacanh>()) UseOn(*bella);
  GetWorld().Destroy(&Object());
}

void ItemTaoBeCacanh::UseOn(BellaTaoBecacanh& bella) {
  if (isClean) bella.RunActionClean();
  else bella.RunActionTrangtri();
}

void ItemTaoBeCacanh::Reflect(engine::TypeBuilder<ItemTaoBeCacanh>& t) {
  ReflectTool(t);
  t.Field("isClean", &ItemTaoBeCacanh::isClean);
}

void KeoBeca::UseOn(BellaTaoBecacanh& bella) { bella.RunActionDoca(); }
void KeoBeca::Reflect(engine::TypeBuilder<KeoBeca>& t) { ReflectTool(t); }

void KeoThucanchoca::UseOn(BellaTaoBecacanh& bella) { bella.RunActionChocaan(); }
void KeoThucanchoca::Reflect(engine::TypeBuilder<KeoThucanchoca>& t) { ReflectTool(t); }

}  // namespace game
