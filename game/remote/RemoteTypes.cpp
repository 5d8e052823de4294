/*
 * Ties each remote component class to the string name the engine's registry knows it by. A single
 * function makes the whole run of Register calls and keeps no state of its own.
 */
#include "game/remote/RemoteTypes.h"

#include "engine/core/Registry.h"
#include "game/remote/AdsItem.h"
#include "game/remote/DataManager.h"
#include "game/remote/LoadData.h"
#include "game/remote/MoreGameInManager.h"
#include "game/remote/MoreGameIntroManager.h"
#include "game/remote/MoreGameManager.h"
#include "game/remote/MoreItem.h"
#include "game/remote/MoreUI.h"
#include "game/remote/RemoteConfigManager.h"
#include "game/remote/appreview.h"

namespace game {

void RegisterRemoteTypes() {
  // Each name is a literal written beside its class, so renaming the class does not change the
  // registered name; anything that looks a type up by string depends on that text staying as it
  // is.
  engine::Registry::Register<RemoteConfigManager>("RemoteConfigManager");
  engine::Registry::Register<DataManager>("DataManager");
  engine::Registry::Register<MoreItem>("MoreItem");
  engine::Registry::Register<AdsItem>("AdsItem");
  engine::Registry::Register<MoreUI>("MoreUI");
  engine::Registry::Register<MoreGameInManager>("MoreGameInManager");
  engine::Registry::Register<MoreGameManager>("MoreGameManager");
  engine::Registry::Register<MoreGameIntroManager>("MoreGameIntroManager");
  engine::Registry::Register<LoadData>("LoadData");
  engine::Registry::Register<appreview>("appreview");
}

}  // namespace game
