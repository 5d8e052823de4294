#pragma once
// What the platform services show on top of the game.
// The simulated advert (a top banner strip, a full-screen interstitial or
// rewarded ad with its close button or countdown) and the in-game rating card.
// One persistent canvas above every scene's; its buttons take taps before the
// game sees them. It mirrors the services' state each frame, so it works while
// the game clock is paused.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace engine {

class PlatformOverlay : public Component {
 public:
  void Awake() override;
  void Update() override;
  bool UpdatesWhileSuspended() const override { return true; }

  void CloseAd();
  void Rate(int stars);
  void DismissReview();

  static void Reflect(TypeBuilder<PlatformOverlay>& t);

 private:
  GameObject* banner = nullptr;
  GameObject* bannerText = nullptr;
  GameObject* fullScreen = nullptr;
  GameObject* fullScreenText = nullptr;
  GameObject* countdownText = nullptr;
  GameObject* closeButton = nullptr;
  GameObject* reviewCard = nullptr;
  GameObject* reviewTitle = nullptr;
};

// Creates the overlay object (persistent) in the world.
GameObject* CreatePlatformOverlay(World& world);

}  // namespace engine
