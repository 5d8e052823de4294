#include "game/shell/SelectControl.h"

#include "game/ads/CheckInternet.h"
#include "game/shell/ButtonControl.h"
#include "game/shell/Route.h"

namespace game {

void SelectControl::SelectLevel(int level) {
  // Without a gate (a scene opened on its own) the level starts offline.
  if (!CheckInternet::Instance) {
    OnChecked(level, true);
    return;
  }
  engine::Ref<SelectControl> self(this);
  CheckInternet::Instance->CheckConnectData([self, level](CheckInternet::Result result) {
    if (SelectControl* me = self.Get()) me->OnChecked(level, result == CheckInternet::Result::OK);
  });
}

void SelectControl::OnChecked(int level, bool ok) {
  if (!ok || isSelect) return;
  // A level not built yet must not use up the one choice of this screen.
  if (!LevelSceneExists(level)) {
    ReportMissingLevel(level);
    return;
  }
  isSelect = true;
  // No ButtonControl beside it: the choice is lost, as a message with no receiver would be.
  if (auto* buttons = GetComponent<ButtonControl>()) buttons->PlayGame(level);
}

void SelectControl::Reflect(engine::TypeBuilder<SelectControl>& t) {
  t.Field("isSelect", &SelectControl::isSelect);
  ForEachLevel([&t](auto n) {
    constexpr int level = decltype(n)::value;
    t.Method("SelectLevel" + std::to_string(level), &SelectControl::SelectLevelN<level>);
  });
}

}  // namespace game
