#pragma once
// TweenSrollEff_LevelChoose: sets the level select screen's scroll for the level played next.
//
// On the level select screen: copies the per-level scroll target and time for
// the stored "IsPlayGameNext" into the TweenScrollEff beside it. Nothing in the
// game writes that key, so the list always opens at its top.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class TweenSrollEff_LevelChoose : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Target;
  std::vector<float> TimeMove;

  void Awake() override;
  static void Reflect(engine::TypeBuilder<TweenSrollEff_LevelChoose>& t);
};

}  // namespace game
