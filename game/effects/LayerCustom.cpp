/*
 * Fills a LayerCustom from a JSON object; an absent key leaves its member untouched, and a
 * non-object is reported and changes nothing.
 */
#include "game/effects/LayerCustom.h"

#include <nlohmann/json.hpp>

namespace game {

void ReadField(const engine::Json& j, LayerCustom& out, engine::LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a LayerCustom record");
    return;
  }
  if (j.contains("type")) ReadField(j["type"], out.type, ctx);
  if (j.contains("mysprite")) ReadField(j["mysprite"], out.mysprite, ctx);
}

}  // namespace game
