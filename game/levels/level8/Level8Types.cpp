/*
 * Enters the level's script classes in the engine's registry, each under a string equal to its
 * class name.
 */
#include "game/levels/level8/Level8Types.h"

#include "game/levels/level8/Binhtuoinuoc.h"
#include "game/levels/level8/Caynon.h"
#include "game/levels/level8/DrapXeng.h"
#include "game/levels/level8/FruitEater.h"
#include "game/levels/level8/KeoTraicay.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/levels/level8/TuiHatgiong.h"
#include "game/levels/level8/XengEff.h"

namespace game {

void RegisterLevel8Types() {
  engine::Registry::Register<Lv8Manager>("Lv8Manager");
  engine::Registry::Register<DrapXeng>("DrapXeng");
  engine::Registry::Register<XengEff>("XengEff");
  // Its shared tool fields come in through ReflectTool, so GardenTool needs no entry of its own
  // here.
  engine::Registry::Register<TuiHatgiong>("TuiHatgiong");
  engine::Registry::Register<Caynon>("Caynon");
  engine::Registry::Register<Binhtuoinuoc>("Binhtuoinuoc");
  // The three children are entered separately; their base FruitEater has pure virtual methods and
  // cannot be created.
  engine::Registry::Register<BellaAntraicay>("BellaAntraicay");
  engine::Registry::Register<JustinAntraicay>("JustinAntraicay");
  engine::Registry::Register<IvyAntraicay>("IvyAntraicay");
  engine::Registry::Register<KeoTraicay>("KeoTraicay");
}

}  // namespace game
