/*
 * Enters the level's components in the engine registry by name. The shared base BellaTool is not
 * among them: its UseOn is pure virtual, so only the concrete tools can be created.
 */
#include "game/levels/level7/Level7Types.h"

#include "game/levels/level7/BellaTaoBecacanh.h"
#include "game/levels/level7/BellaTools.h"
#include "game/levels/level7/FishInBesinhcanh.h"

namespace game {

void RegisterLevel7Types() {
  engine::Registry::Register<BellaTaoBecacanh>("BellaTaoBecacanh");
  engine::Registry::Register<ItemTaoBeCacanh>("ItemTaoBeCacanh");
  engine::Registry::Register<KeoBeca>("KeoBeca");
  engine::Registry::Register<KeoThucanchoca>("KeoThucanchoca");
  engine::Registry::Register<FishInBesinhcanh>("FishInBesinhcanh");
  engine::Registry::Register<Fish>("Fish");
}

}  // namespace game
