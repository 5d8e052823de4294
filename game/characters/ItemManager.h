#pragma once
// An outfit slot on a sprite: one of several looks (`imgs`, by index; an empty entry shows nothing).
// The choice is stored under the slot's scene-object name, so the character
// looks the same the next time the scene opens, and a linked slot (ChildOJ, the
// other shoe) takes every choice of this one. Changes on request are ignored
// while the game clock is 0; restoring the stored look at wake is not.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class EffDoneAction;
class CharControl;

class ItemManager : public engine::Component {
 public:
  bool CheckSpriteAwake = false;
  std::vector<engine::Sprite> imgs;
  engine::Ref<engine::SpriteRenderer> render;  // this object's sprite, taken at wake
  engine::Ref<ItemManager> ChildOJ;
  engine::ObjectRef SoundEff;  // the scene's sound player (BGScreen), told by name
  engine::Ref<EffDoneAction> EffManager;
  int IndexDefault = 0;
  engine::Ref<CharControl> charcontrol;
  int index = 0;

  void Awake() override;
  void ChangeItem(int indexTmp);
  void AutoChange();
  void ChangeSpriteDefault();
  engine::Sprite GetSprite() const;

  static void Reflect(engine::TypeBuilder<ItemManager>& t);

 private:
  bool Valid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < imgs.size(); }
  void Show(int i);
};

}  // namespace game
