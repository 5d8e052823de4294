#pragma once
// The start-up scene's own part.
// Each time "HomeLoading" opens (a start, or the terms screen's OK), the
// persistent music object plays its opening clip and opens "Home" 3 s later.
// Opened on its own, without the music object, the scene still goes on to
// "Home" after those 3 s.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class OpeningScene : public engine::Component {
 public:
  void Start() override;
  void NextScreen();

  static void Reflect(engine::TypeBuilder<OpeningScene>& t);
};

}  // namespace game
