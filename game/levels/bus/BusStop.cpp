#include "game/levels/bus/BusStop.h"

#include "engine/render/SpriteRenderer.h"
#include "game/base/ObjectParts.h"
#include "game/effects/RandomEffButton.h"
#include "game/shell/Route.h"

namespace game {

void BusStop::Start() {
  if (LevelSceneExists(level)) {
    // A stop that can be taken hops now and then, to invite the tap.
    if (auto* hop = GetComponent<RandomEffButton>()) hop->SetEnabled(true);
    return;
  }
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = {0.55f, 0.55f, 0.6f, 1};
  SetColliderEnabled(Object(), false);
}

void BusStop::Go() {
  if (bus) bus->DriveTo(level);
}

void BusStop::Reflect(engine::TypeBuilder<BusStop>& t) {
  t.Field("bus", &BusStop::bus);
  t.Field("level", &BusStop::level);
  t.Method("Go", &BusStop::Go);
}

}  // namespace game
