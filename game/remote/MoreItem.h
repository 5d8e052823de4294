#pragma once
// A row of a more-games list: the game's icon and name; a tap opens its store page behind the grown-ups' gate.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "game/remote/MoreItemBase.h"

namespace game {

class MoreItem : public MoreItemBase {
 public:
  engine::Ref<engine::UIImage> _image;
  engine::Ref<engine::UIText> _name;
  engine::Sprite error;
  MoreData _moreData;
  std::string _link;

  void Start() override;
  void FillData(const MoreData& moreData) override;
  void ReloadUI();
  void ItemClick();

  static void Reflect(engine::TypeBuilder<MoreItem>& t);
};

}  // namespace game
