#pragma once
// The more-games popup (template): where its rows go, and its panel.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class MoreUI : public engine::Component {
 public:
  engine::ObjectRef content;
  engine::ObjectRef morePanel;

  // The popup's close button.
  void Close();

  static void Reflect(engine::TypeBuilder<MoreUI>& t);
};

}  // namespace game
