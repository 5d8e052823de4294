#pragma once
// The level select screen's chooser.
// Each level button calls SelectLevelN, which goes through the connectivity
// gate and, when online, sends "PlayGameN" to its own object's ButtonControl.
// Only the first level that passes starts; an Error leaves the screen ready for
// another try.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class SelectControl : public engine::Component {
 public:
  bool isSelect = false;

  void SelectLevel(int level);
  template <int N> void SelectLevelN() { SelectLevel(N); }

  static void Reflect(engine::TypeBuilder<SelectControl>& t);

 private:
  void OnChecked(int level, bool ok);
};

}  // namespace game
