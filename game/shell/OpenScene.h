#pragma once
// Opens another scene as soon as its own scene starts.
// The first scene of a run makes the persistent objects and hands over to the
// opening scene, or to the terms screen until its OK has been pressed once on
// this install.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class OpenScene : public engine::Component {
 public:
  std::string scene;
  std::string sceneBeforeTerms;  // empty: always `scene`

  void Start() override;
  static void Reflect(engine::TypeBuilder<OpenScene>& t);
};

}  // namespace game
