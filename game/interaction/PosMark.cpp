/*
 * Fills a PosMark from JSON and passes the id of its one object reference through a remap.
 */
#include "game/interaction/PosMark.h"

#include <nlohmann/json.hpp>

namespace game {

void ReadField(const engine::Json& j, PosMark& out, engine::LoadContext& ctx) {
  if (!j.is_object()) {
    ctx.Error("expected a PosMark record");
    return;
  }
  // The callback below writes through this address, so the record must stay in place until the
  // reference is resolved.
  PosMark* mark = &out;
  // Each key is optional; an absent one leaves the field as it was.
  if (j.contains("_myTransform"))
    engine::ReadObjectRefInto(j["_myTransform"], ctx, [mark](engine::GameObject* o) { mark->_myTransform = o; });
  if (j.contains("_mySprite")) ReadField(j["_mySprite"], out._mySprite, ctx);
  if (j.contains("_myLevel")) ReadField(j["_myLevel"], out._myLevel, ctx);
}

void RemapField(PosMark& mark, const engine::IdRemap& remap) { mark._myTransform.SetId(remap(mark._myTransform.Id())); }

}  // namespace game
