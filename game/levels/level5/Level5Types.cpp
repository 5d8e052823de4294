/*
 * Binds level 5's concrete scripts to string names in the engine's registry: the six wishes, the
 * three kinds of gift and the popup button. The bases SnackWish and SnackGift are left out, as
 * they serve only through the classes built on them.
 */
#include "game/levels/level5/Level5Types.h"

#include "game/levels/level5/SnackGift.h"
#include "game/levels/level5/SnackWish.h"

namespace game {

void RegisterLevel5Types() {
  engine::Registry::Register<BellaThinkNuocTraicay>("BellaThinkNuocTraicay");
  engine::Registry::Register<IvyDrink>("IvyDrink");
  engine::Registry::Register<JustinEatPizza>("JustinEatPizza");
  engine::Registry::Register<BellaThinkPizza>("BellaThinkPizza");
  engine::Registry::Register<IvyEatFruit>("IvyEatFruit");
  engine::Registry::Register<JustinEatFruit>("JustinEatFruit");
  engine::Registry::Register<DrapNuocuongForBella_Ivy>("DrapNuocuongForBella_Ivy");
  engine::Registry::Register<KeoBanhPizza>("KeoBanhPizza");
  engine::Registry::Register<KeoHoaqua>("KeoHoaqua");
  engine::Registry::Register<PressToShowPopup>("PressToShowPopup");
}

}  // namespace game
