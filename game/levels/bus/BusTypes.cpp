/*
 * Makes the bus and its stops known to the engine's registry by name.
 */
#include "engine/core/Registry.h"
#include "game/levels/bus/Bus.h"
#include "game/levels/bus/BusStop.h"

namespace game {

void RegisterBusTypes() {
  engine::Registry::Register<Bus>("Bus");
  engine::Registry::Register<BusStop>("BusStop");
}

}  // namespace game
