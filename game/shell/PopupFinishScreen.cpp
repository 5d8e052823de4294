#include "game/shell/PopupFinishScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

namespace game {

void PopupFinishScreen::Start() {
  // Drawn from [0, 3): only 2 hides the third star.
  if (engine::Random::Range(0, 3) == 2)
    if (engine::GameObject* star = Star3.Get()) star->SetActive(false);
}

void PopupFinishScreen::Reflect(engine::TypeBuilder<PopupFinishScreen>& t) {
  t.Field("Star3", &PopupFinishScreen::Star3);
}

}  // namespace game
