#pragma once
// An outfit slot made of child objects (parts that are whole objects rather than one sprite).
// Exactly one of `imgs` is switched on. Stores its choice under its
// scene-object name like ItemManager. ChangeItem leaves `index` as it was, so
// AutoChange steps on from the look last set by waking or by AutoChange itself.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;

class ChangeDuoi : public engine::Component {
 public:
  bool CheckSpriteAwake = false;
  std::vector<engine::ObjectRef> imgs;
  engine::ObjectRef SoundEff;  // the scene's sound player (BGScreen), told by name
  engine::Ref<EffDoneAction> EffManager;
  int IndexDefault = 0;
  int index = 0;

  void Awake() override;
  void ChangeItem(int indexTmp);
  void AutoChange();
  void ChangeSpriteDefault();

  static void Reflect(engine::TypeBuilder<ChangeDuoi>& t);

 private:
  bool Valid(int i) const { return i >= 0 && static_cast<std::size_t>(i) < imgs.size(); }
  // Every look off, look i on; false when look i is not set.
  bool ShowOnly(int i);
};

}  // namespace game
