#include "game/shell/OpenScene.h"

#include "game/shell/Route.h"

namespace game {

void OpenScene::Start() {
  if (!scene.empty()) LoadScene(scene);
}

void OpenScene::Reflect(engine::TypeBuilder<OpenScene>& t) { t.Field("scene", &OpenScene::scene); }

}  // namespace game
