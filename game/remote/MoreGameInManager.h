#pragma once
// The more-games popup opened from the home screen's button: persistent, one per run.
// Each scene gets its own copy of the popup, filled once from the list
// DataManager holds then; opening it again in that scene shows the same copy.
// Opened before any list has loaded, it shows nothing yet and fills itself the
// next time it is opened.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "game/remote/MoreItem.h"
#include "game/remote/MoreUI.h"

namespace game {

class MoreGameInManager : public engine::Component {
 public:
  static inline MoreGameInManager* Instace = nullptr;

  engine::TemplateRef moreItemPB;
  engine::TemplateRef moreUIPB;
  engine::ObjectRef content;
  engine::ObjectRef morePanel;
  engine::ObjectRef moreButton;
  engine::Ref<MoreUI> current;
  std::vector<engine::Ref<MoreItem>> moreItems;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenPopup(engine::GameObject* canvas);
  void FillUI();

  static void Reflect(engine::TypeBuilder<MoreGameInManager>& t);

 private:
  engine::Routine WaitForList();
  bool filledBeforeList = false;
};

// The wait of the more-games places: logs "Fill Data" and the stage, then
// waits a frame and until the list has loaded (Default or Fetch).
engine::Routine WaitForMoreGames();

}  // namespace game
