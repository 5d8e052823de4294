/*
 * Turns button presses into scene changes. Most handlers return at once while the game is paused,
 * then load their scene by name, many hiding the ad banner first. LoadChoose and PlayGame go
 * through "Loading" and leave a number under keys::Scene beforehand. MoreGame loads nothing and
 * opens a popup over the current scene instead.
 */
#include "game/shell/ButtonControl.h"

#include "engine/core/World.h"
#include "engine/render/Canvas.h"
#include "game/remote/MoreGameInManager.h"
#include "engine/platform/Services.h"
#include "game/ads/MyAdsManager.h"
#include "game/base/Paused.h"
#include "game/base/Settings.h"
#include "game/shell/Route.h"

namespace game {

void ButtonControl::Play() { LoadChoose(); }

void ButtonControl::LoadChoose() {
  if (GamePaused(*this)) return;
  Settings().SetInt(keys::UnlockLevel(1), 1);
  MyAdsManager::HideBanner();
  Settings().SetInt(keys::Scene, 0);
  LoadScene("Loading");
}

void ButtonControl::PlayGame(int level) {
  if (GamePaused(*this)) return;
  // Checked before anything is written, so a missing level is neither unlocked nor stored, and the
  // banner stays as it was.
  if (!LevelSceneExists(level)) {
    ReportMissingLevel(level);
    return;
  }
  Settings().SetInt(keys::UnlockLevel(level), 1);
  // From a count of 11 the level loads directly, with the banner and keys::Scene left untouched;
  // at 10 it still goes through "Loading".
  if (MyAdsManager::GetNumAdsShow() > 10) {
    LoadScene(LevelSceneName(level));
    return;
  }
  MyAdsManager::HideBanner();
  Settings().SetInt(keys::Scene, level);
  LoadScene("Loading");
}

// Writes no settings and makes no LevelSceneExists check, so the caller must pass a level that has
// a scene.
void ButtonControl::ReplayGame(int level) {
  if (GamePaused(*this)) return;
  LoadScene(LevelSceneName(level));
}

void ButtonControl::Home() {
  if (GamePaused(*this)) return;
  MyAdsManager::HideBanner();
  LoadScene("Home");
}

void ButtonControl::Credits() {
  if (GamePaused(*this)) return;
  MyAdsManager::HideBanner();
  LoadScene("Credits");
}

void ButtonControl::Terms() {
  if (GamePaused(*this)) return;
  MyAdsManager::HideBanner();
  LoadScene("TermOfUse");
}

void ButtonControl::TownMap() {
  if (GamePaused(*this)) return;
  LoadScene("TownMap");
}

void ButtonControl::MoreGame() {
  MoreGameInManager* manager = MoreGameInManager::Instace;
  if (!manager) return;
  engine::GameObject* canvas = nullptr;
  engine::GameObject* anyCanvas = nullptr;
  // Among the active canvases the last one named "Canvas" wins, otherwise the first active one is
  // used. With "HUD", "Canvas" and "Top" active the popup goes to "Canvas"; without that one it
  // goes to "HUD". When none is active, OpenPopup gets null.
  for (engine::Canvas* c : engine::UiInputReceivers(GetWorld())) {
    if (!c->Object().ActiveInHierarchy()) continue;
    if (c->Object().Name() == "Canvas") canvas = &c->Object();
    if (!anyCanvas) anyCanvas = &c->Object();
  }
  manager->OpenPopup(canvas ? canvas : anyCanvas);
}

void ButtonControl::MoreGamesPage() {
  if (GamePaused(*this)) return;
  MyAdsManager::HideBanner();
  LoadScene("MoreGames");
}

void ButtonControl::HideBanner() { MyAdsManager::HideBanner(); }

void ButtonControl::QuitGame() {
  // The quit dialog holds the clock at 0. Setting it back first means the game runs at normal
  // speed if there is no device to quit through.
  GetWorld().Time().timeScale = 1;
  if (engine::Device* device = engine::Platform().device) device->Quit();
}

void ButtonControl::Reflect(engine::TypeBuilder<ButtonControl>& t) {
  t.Method("Play", &ButtonControl::Play);
  t.Method("LoadChoose", &ButtonControl::LoadChoose);
  // The level number is part of n's type, so it can serve as a template argument. For level 3 this
  // registers "PlayGame3", a method without arguments that calls PlayGame(3).
  ForEachLevel([&t](auto n) {
    constexpr int level = decltype(n)::value;
    t.Method("PlayGame" + std::to_string(level), &ButtonControl::PlayGameN<level>);
    t.Method("ReplayGame" + std::to_string(level), &ButtonControl::ReplayGameN<level>);
  });
  t.Method("Home", &ButtonControl::Home);
  t.Method("Credits", &ButtonControl::Credits);
  t.Method("Terms", &ButtonControl::Terms);
  t.Method("TownMap", &ButtonControl::TownMap);
  t.Method("MoreGame", &ButtonControl::MoreGame);
  t.Method("MoreGamesPage", &ButtonControl::MoreGamesPage);
  t.Method("HideBanner", &ButtonControl::HideBanner);
  t.Method("QuitGame", &ButtonControl::QuitGame);
}

}  // namespace game
