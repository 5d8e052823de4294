#pragma once
// The finish popup's next-level button.
// Through the connectivity gate (when there is one), then callBack, which the
// level scene wires to the following level's ButtonControl.PlayGameN.
#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Registry.h"

namespace game {

class NextLevelHelper : public engine::Component {
 public:
  engine::EventList callBack;

  void NextLevelCallback();

  static void Reflect(engine::TypeBuilder<NextLevelHelper>& t);
};

}  // namespace game
