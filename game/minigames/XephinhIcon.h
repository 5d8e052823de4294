#pragma once
// XephinhIcon: the icon that opens level 2's shape popup, and the step that wakes it.
//
// The icon that opens level 2's shape popup (its tap calls ShowPopupXephinh
// by name), and the step that wakes that icon and removes itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;

class IconXephinh : public engine::Component {
 public:
  engine::ObjectRef PopUpXephinh;
  void ShowPopupXephinh();
  static void Reflect(engine::TypeBuilder<IconXephinh>& t);
};

class ActiveXephinh : public engine::Component {
 public:
  engine::Ref<ActiveToPlay> IconXephinh;
  void ActiveIconXephinh();
  static void Reflect(engine::TypeBuilder<ActiveXephinh>& t);
};

}  // namespace game
