/*
 * Registers the six components of this level with the engine, each under a string equal to its
 * class name. A further component for the level needs its own call here to be registered with the
 * others.
 */
#include "game/levels/level9/Level9Types.h"

#include "game/levels/level9/KeoBellaToinhaVesinh.h"
#include "game/levels/level9/KeoGiayVesinh.h"
#include "game/levels/level9/Maysaykhonuoc.h"
#include "game/levels/level9/PressIconBonruatay.h"
#include "game/levels/level9/Soap.h"
#include "game/levels/level9/Vannuoc.h"

namespace game {

void RegisterLevel9Types() {
  engine::Registry::Register<KeoBellaToinhaVesinh>("KeoBellaToinhaVesinh");
  engine::Registry::Register<KeoGiayVesinh>("KeoGiayVesinh");
  engine::Registry::Register<PressIconBonruatay>("PressIconBonruatay");
  engine::Registry::Register<Vannuoc>("Vannuoc");
  engine::Registry::Register<Soap>("Soap");
  engine::Registry::Register<Maysaykhonuoc>("Maysaykhonuoc");
}

}  // namespace game
