#pragma once
// An outfit button: applies look `index` to its slots (or steps each slot to its next look with IsAutoChange).
// Even choices are locked behind a rewarded advert until one has been watched;
// the unlock is stored under "Reward" + itemName + "_" + index and lasts for
// good. A locked button wears a copy of the lock badge template; pressed, it
// asks the grown-ups' gate first, and only a passed gate plays the advert.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class ItemManager;

class ChangeModelWithIndex : public engine::Component {
 public:
  std::vector<engine::Ref<ItemManager>> Model;
  bool IsAutoChange = false;
  int index = 0;
  engine::TemplateRef lockRewardPB;
  std::string itemName;
  engine::ObjectRef lockReward;  // this button's badge, made at start

  void Start() override;
  // Called by name when the button is pressed.
  void ChangeModel();
  bool Locked() const;

  static void Reflect(engine::TypeBuilder<ChangeModelWithIndex>& t);

 private:
  void Apply();
  void AskForReward();
};

}  // namespace game
