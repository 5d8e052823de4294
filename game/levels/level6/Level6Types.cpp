/*
 * Enters the level's component classes in the engine registry. The registered name is a separate
 * string from the C++ identifier, so renaming a class does not by itself change the name it is
 * registered under.
 */
#include "game/levels/level6/Level6Types.h"

#include "game/levels/level6/BellaChoiTau.h"
#include "game/levels/level6/CatLaxau.h"
#include "game/levels/level6/DrapKeo.h"
#include "game/levels/level6/JustinChoiRobot.h"
#include "game/levels/level6/KeoRobot.h"
#include "game/levels/level6/Think.h"

namespace game {

void RegisterLevel6Types() {
  engine::Registry::Register<Think>("Think");
  engine::Registry::Register<DrapKeo>("DrapKeo");
  engine::Registry::Register<CatLaxau>("CatLaxau");
  engine::Registry::Register<JustinChoiRobot>("JustinChoiRobot");
  engine::Registry::Register<BellaChoiTau>("BellaChoiTau");
  engine::Registry::Register<KeoRobot>("KeoRobot");
}

}  // namespace game
