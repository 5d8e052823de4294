#pragma once
// A more-games panel inside a scene, with its own opening button; filled once, when the list has loaded.
// An empty list hides the button and the panel.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "game/remote/MoreItem.h"

namespace game {

class MoreGameManager : public engine::Component {
 public:
  engine::TemplateRef moreItemPB;
  engine::ObjectRef content;
  engine::ObjectRef morePanel;
  engine::ObjectRef moreButton;
  std::vector<engine::Ref<MoreItem>> moreItems;

  void Start() override;
  void FillUI();
  void MoreGame();
  void CloseMoreGame();

  static void Reflect(engine::TypeBuilder<MoreGameManager>& t);

 private:
  engine::Routine FillWhenLoaded();
};

}  // namespace game
