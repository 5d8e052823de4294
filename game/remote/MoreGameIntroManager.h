#pragma once
// A strip of game icons in a scene.
// Hidden until the list has loaded (at either stage: a scene opened after the
// fetch still gets its strip), then filled once; an empty list keeps it hidden.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/scene/Template.h"
#include "game/remote/AdsItem.h"

namespace game {

class MoreGameIntroManager : public engine::Component {
 public:
  engine::TemplateRef adsItemPB;
  engine::ObjectRef content;
  engine::ObjectRef panel;
  std::vector<engine::Ref<AdsItem>> adsItems;

  void Awake() override;
  void Start() override;
  void Init();

  static void Reflect(engine::TypeBuilder<MoreGameIntroManager>& t);

 private:
  engine::Routine InitWhenLoaded();
};

}  // namespace game
