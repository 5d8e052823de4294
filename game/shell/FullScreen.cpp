/*
 * Fixes the camera's aspect at start and toggles the quit dialog on the back key. Opening and
 * closing mirror each other across the audio, the clock and the banner, so a change to one branch
 * usually needs its counterpart in the other.
 */
#include "game/shell/FullScreen.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/ads/MyAdsManager.h"

namespace game {

void FullScreen::Start() {
  auto* camera = GetComponent<engine::Camera>();
  if (!camera) camera = engine::Camera::Main(GetWorld());
  // 1.6666666 is 5 / 3, width over height.
  if (camera) camera->SetAspect(1.6666666f);
}

void FullScreen::Update() {
  if (engine::Input::GetBackKeyDown() && DialogQuit) showQuitDialog();
}

void FullScreen::showQuitDialog() {
  if (!DialogQuit) return;
  // The dialog's own active state is the only record of open or closed, so a press stays right
  // after something else has closed it.
  if (DialogQuit->ActiveInHierarchy()) {
    engine::Audio::SetPaused(false);
    GetWorld().Time().timeScale = 1;
    if (EnableBanner) StartCoroutine(ShowBannerLater());
    DialogQuit->SetActive(false);
    return;
  }
  engine::Audio::SetPaused(true);
  GetWorld().Time().timeScale = 0;
  if (EnableBanner) MyAdsManager::HideBanner();
  DialogQuit->SetActive(true);
}

engine::Routine FullScreen::ShowBannerLater() {
  co_await engine::Wait(3.f);
  MyAdsManager::ShowBanner();
}

void FullScreen::Reflect(engine::TypeBuilder<FullScreen>& t) {
  t.Field("DialogQuit", &FullScreen::DialogQuit);
  t.Field("EnableBanner", &FullScreen::EnableBanner);
  t.Method("showQuitDialog", &FullScreen::showQuitDialog);
}

}  // namespace game
