#pragma once
// A stop of the bus route: a place, the picture shown there, the level it belongs to.
// A plain record read from scene files, no behaviour.
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace game {

struct PosMark {
  engine::ObjectRef _myTransform;
  engine::Sprite _mySprite;
  int _myLevel = 0;
};

// {"_myTransform": "Route/Stop1", "_mySprite": "levels/level1/select_card", "_myLevel": 1}
void ReadField(const engine::Json& j, PosMark& out, engine::LoadContext& ctx);
void RemapField(PosMark& mark, const engine::IdRemap& remap);

}  // namespace game
