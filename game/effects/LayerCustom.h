#pragma once
// A declared data shape only: no component holds or reads one yet.
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace game {

struct LayerCustom {
  enum class Type { Tren = 0, Duoi = 1, None = 2, SetImageDefault = 3 };
  Type type = Type::Tren;
  engine::Sprite mysprite;
};

// {"type": "Duoi", "mysprite": "props/soap"}
void ReadField(const engine::Json& j, LayerCustom& out, engine::LoadContext& ctx);

}  // namespace game
