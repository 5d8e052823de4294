#pragma once
// A tile of the more-games strip: only the game's icon; a tap opens its store page behind the grown-ups' gate.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/UIImage.h"

namespace game {

class AdsItem : public engine::Component {
 public:
  engine::Ref<engine::UIImage> iconGame;
  engine::Sprite loadFailIcon;
  std::string _iconLink;
  std::string _gameLink;

  void Start() override;
  void FillData(const std::string& iconLink, const std::string& gameLink);
  void FillUI();
  void ItemClick();

  static void Reflect(engine::TypeBuilder<AdsItem>& t);
};

}  // namespace game
