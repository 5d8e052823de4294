#pragma once
// The handlers that change scene, called by name from buttons and messages.
// Every one but HideBanner and QuitGame rests while the game clock is 0.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class ButtonControl : public engine::Component {
 public:
  void Play();
  void LoadChoose();
  // Stores the unlock and the level under "Scene", then goes by "Loading".
  void PlayGame(int level);
  // Straight into the level: no loading scene, no interstitial.
  void ReplayGame(int level);
  void Home();
  // The home screen's other ways: the credits, the terms, the bus's town map.
  void Credits();
  void Terms();
  void TownMap();
  // The grown-ups' page of the maker's other games (from the settings group).
  void MoreGamesPage();
  // The more-games popup over this scene's UI; works while the clock is 0.
  void MoreGame();
  void HideBanner();
  void QuitGame();

  template <int N> void PlayGameN() { PlayGame(N); }
  template <int N> void ReplayGameN() { ReplayGame(N); }

  static void Reflect(engine::TypeBuilder<ButtonControl>& t);
};

}  // namespace game
