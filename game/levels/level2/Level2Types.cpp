/*
 * Enters level 2's own components in the engine's registry, each under a string spelled exactly
 * like its class, lower case included for the lv2_gr ones. Components are looked up by these
 * names, so a class renamed in code can keep its old string here and still match existing scenes.
 */
#include "game/levels/level2/Level2Types.h"

#include "engine/core/Registry.h"
#include "game/characters/BabyControl.h"
#include "game/characters/BellaControl.h"
#include "game/characters/IvyControl.h"
#include "game/characters/JustinControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/level2/DonHocsinh.h"
#include "game/levels/level2/DrapToChild.h"
#include "game/levels/level2/Lv2Groups.h"
#include "game/levels/level2/ThatDayantoan.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/SoundEffect.h"

namespace game {

void RegisterLevel2Types() {
  engine::Registry::Register<DonHocsinh>("DonHocsinh");
  engine::Registry::Register<ThatDayantoan>("ThatDayantoan");
  engine::Registry::Register<ThatDayantoan3>("ThatDayantoan3");
  // The three drag items are registered one by one. Their base DrapToChild has no entry: its React
  // is pure virtual, so no object of that class can be made.
  engine::Registry::Register<DrapThubongToIvy>("DrapThubongToIvy");
  engine::Registry::Register<DrapDienthoaiToJustin>("DrapDienthoaiToJustin");
  engine::Registry::Register<DrapKeoToBella>("DrapKeoToBella");
  engine::Registry::Register<lv2_gr3>("lv2_gr3");
  engine::Registry::Register<lv2_gr4>("lv2_gr4");
  engine::Registry::Register<MoDayantoan>("MoDayantoan");
  engine::Registry::Register<lv2_gr5>("lv2_gr5");
}

}  // namespace game
