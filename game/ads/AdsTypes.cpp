/*
 * Registers the three connectivity and ads types under the names scenes use; the result of
 * registering MyAdsManager also receives its static methods.
 */
#include "game/ads/AdsTypes.h"

#include "engine/core/Registry.h"
#include "game/ads/CheckInternet.h"
#include "game/ads/MyAdsManager.h"
#include "game/ads/PopupNoInternet.h"

namespace game {

void RegisterAdsTypes() {
  MyAdsManager::AddStaticMethods(engine::Registry::Register<MyAdsManager>("MyAdsManager"));
  engine::Registry::Register<CheckInternet>("CheckInternet");
  engine::Registry::Register<PopupNoInternet>("PopupNoInternet");
}

}  // namespace game
