#include "game/shell/Loading.h"

#include "engine/render/Sprite.h"
#include "game/ads/MyAdsManager.h"
#include "game/base/Settings.h"
#include "game/shell/Route.h"

namespace game {

namespace {
// The scene Next opens: the level stored under "Scene", or the level select screen.
std::string NextScene() {
  int scene = Settings().GetInt(keys::Scene, 0);
  if (scene >= 1 && scene <= kLevelCount) return LevelSceneName(scene);
  return scene == 0 ? "SelectLevel" : "";
}
}  // namespace

void Loading::Start() {
  MyAdsManager::HideBanner();
  // Its images decode in the background while this screen shows.
  if (std::string next = NextScene(); !next.empty()) engine::PrefetchImagesOf(next);
}

void Loading::ShowInterStitial() {
  // A count of 10 still shows one and 11 does not; Next follows either way.
  if (MyAdsManager::GetNumAdsShow() <= 10) MyAdsManager::ShowInterStitial();
  Invoke(&Loading::Next, 0.5f);
}

void Loading::Next() {
  if (std::string next = NextScene(); !next.empty()) LoadScene(next);
}

void Loading::Reflect(engine::TypeBuilder<Loading>& t) {
  t.Method("ShowInterStitial", &Loading::ShowInterStitial);
  t.Method("Next", &Loading::Next);
}

}  // namespace game
