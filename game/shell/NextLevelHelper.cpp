/*
 * Lets a next-level press through to callBack at once when no CheckInternet instance exists, and
 * otherwise only when its answer is OK. Any other result leaves the player on the current screen,
 * free to press again.
 */
#include "game/shell/NextLevelHelper.h"

#include "game/ads/CheckInternet.h"

namespace game {

void NextLevelHelper::NextLevelCallback() {
  if (!CheckInternet::Instance) {
    callBack.Invoke();
    return;
  }
  // The answer may come frames later, after this button is gone.
  engine::Ref<NextLevelHelper> self(this);
  CheckInternet::Instance->CheckConnectData([self](CheckInternet::Result result) {
    if (result == CheckInternet::Result::OK)
      if (NextLevelHelper* me = self.Get()) me->callBack.Invoke();
  });
}

void NextLevelHelper::Reflect(engine::TypeBuilder<NextLevelHelper>& t) {
  t.Field("callBack", &NextLevelHelper::callBack);
  t.Method("NextLevelCallback", &NextLevelHelper::NextLevelCallback);
}

}  // namespace game
