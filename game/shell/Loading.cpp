/*
 * Opens the scene chosen by the Scene key, which ButtonControl sets beforehand. Start only hides
 * the banner; moving on depends on ShowInterStitial being called.
 */
#include "game/shell/Loading.h"

#include "game/ads/MyAdsManager.h"
#include "game/base/Settings.h"
#include "game/shell/Route.h"

namespace game {

void Loading::Start() { MyAdsManager::HideBanner(); }

void Loading::ShowInterStitial() {
  // A count of 10 still shows one and 11 does not; Next follows either way.
  if (MyAdsManager::GetNumAdsShow() <= 10) MyAdsManager::ShowInterStitial();
  Invoke(&Loading::Next, 0.5f);
}

void Loading::Next() {
  int scene = Settings().GetInt(keys::Scene, 0);
  if (scene == 0) LoadScene("SelectLevel");
  else if (scene >= 1 && scene <= kLevelCount) LoadScene(LevelSceneName(scene));
}

void Loading::Reflect(engine::TypeBuilder<Loading>& t) {
  t.Method("ShowInterStitial", &Loading::ShowInterStitial);
  t.Method("Next", &Loading::Next);
}

}  // namespace game
