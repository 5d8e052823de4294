#include "game/ads/AdsTypes.h"

#include "engine/core/Registry.h"
#include "game/ads/CheckInternet.h"
#include "game/ads/MyAdsManager.h"

namespace game {

void RegisterAdsTypes() {
  MyAdsManager::AddStaticMethods(engine::Registry::Register<MyAdsManager>("MyAdsManager"));
  engine::Registry::Register<CheckInternet>("CheckInternet");
}

}  // namespace game
