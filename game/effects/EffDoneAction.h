#pragma once
// The scene's completion effect.
// CreatEff drops a copy of one of effs, chosen evenly at random, at the place
// to celebrate. The copy is not parented and not kept; its own components (a
// SortingLayer with IsDestroy) end its life.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class EffDoneAction : public engine::Component {
 public:
  std::vector<engine::TemplateRef> effs;

  // Returns nothing to scripts; the copy is handed back for tests and callers
  // that want to look at it (null when TransformEff or effs is empty).
  engine::GameObject* CreatEff(engine::GameObject* TransformEff);
  static void Reflect(engine::TypeBuilder<EffDoneAction>& t);

 private:
  void CreatEffByName(engine::GameObject* TransformEff) { CreatEff(TransformEff); }
};

}  // namespace game
