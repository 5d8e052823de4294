/*
 * Registers the classroom's component classes under strings equal to their class names; a new
 * script class for this level needs its own line in the function below.
 */
#include "game/levels/level3/Level3Types.h"

#include "game/levels/level3/DichuyenDenban.h"
#include "game/levels/level3/DonRacMaybay.h"
#include "game/levels/level3/Lv3Manager.h"
#include "game/levels/level3/NemMaybay.h"

namespace game {

void RegisterLevel3Types() {
  engine::Registry::Register<Lv3Manager>("Lv3Manager");
  engine::Registry::Register<DichuyenDenban>("DichuyenDenban");
  engine::Registry::Register<NemMaybay>("NemMaybay");
  engine::Registry::Register<DonRacMaybay>("DonRacMaybay");
}

}  // namespace game
