#pragma once
// The stop between the menus and a level.
// Hides the banner, and once its scene calls ShowInterStitial, shows the
// interstitial and 0.5 s later opens what "Scene" names (0 = "SelectLevel", N =
// "PlayN"; anything else: stay).
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class Loading : public engine::Component {
 public:
  void Start() override;
  void ShowInterStitial();
  void Next();

  static void Reflect(engine::TypeBuilder<Loading>& t);
};

}  // namespace game
