#pragma once
// Scrolls the enclosing list to its top once, over 1 s; later calls do nothing.
// Target and TimeSroll are carried for the level select screen but not used by
// the scroll itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class ScrollView;
}

namespace game {

class TweenScrollEff : public engine::Component {
 public:
  engine::ObjectRef Target;
  float TimeSroll = 0;
  engine::Ref<engine::ScrollView> scrollRect;
  bool isFirst = true;

  void Scroll();
  void Start() override;
  static void Reflect(engine::TypeBuilder<TweenScrollEff>& t);
};

}  // namespace game
