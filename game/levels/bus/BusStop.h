#pragma once
// A stop of the town map, drawn as its level's picture: a tap sends the bus there, and the stop hops now and then.
// A stop whose level is not built yet looks dimmed, stays still and takes no
// tap.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/levels/bus/Bus.h"

namespace game {

class BusStop : public engine::Component {
 public:
  engine::Ref<Bus> bus;
  int level = 1;

  void Start() override;
  void Go();

  static void Reflect(engine::TypeBuilder<BusStop>& t);
};

}  // namespace game
