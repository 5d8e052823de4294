/*
 * Picks one of two scene names once, at Start, and loads it; if the picked name is empty, the
 * current scene stays.
 */
#include "game/shell/OpenScene.h"

#include "game/shell/Route.h"
#include "game/shell/TermOfUse.h"

namespace game {

void OpenScene::Start() {
  const std::string& next = !sceneBeforeTerms.empty() && !TermOfUse::Accepted() ? sceneBeforeTerms : scene;
  if (!next.empty()) LoadScene(next);
}

void OpenScene::Reflect(engine::TypeBuilder<OpenScene>& t) {
  t.Field("scene", &OpenScene::scene);
  t.Field("sceneBeforeTerms", &OpenScene::sceneBeforeTerms);
}

}  // namespace game
