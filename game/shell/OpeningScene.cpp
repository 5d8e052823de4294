/*
 * Leaves the opening to the persistent music object when there is one, and otherwise times the
 * step to the next scene itself.
 */
#include "game/shell/OpeningScene.h"

#include "game/shell/Route.h"
#include "game/shell/Sound.h"

namespace game {

void OpeningScene::Start() {
  if (Sound* music = Sound::Find(GetWorld())) music->PlayOpening();
  else Invoke(&OpeningScene::NextScreen, 3.f);
}

void OpeningScene::NextScreen() { LoadScene("Home"); }

void OpeningScene::Reflect(engine::TypeBuilder<OpeningScene>& t) {
  t.Method("NextScreen", &OpeningScene::NextScreen);
}

}  // namespace game
