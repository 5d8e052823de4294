#pragma once
// The no-connection popup's own way out: its close button (and a tap on the dimmed screen around it) switches it off.
// The gate switches the same copy on again at the next failed check in this
// scene.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class PopupNoInternet : public engine::Component {
 public:
  void Close();
  static void Reflect(engine::TypeBuilder<PopupNoInternet>& t);
};

}  // namespace game
