#pragma once
// Registers the effects components: tween utilities, press and idle effects,
// completion effects and draw order (idempotent).
namespace game {
void RegisterEffectsTypes();
}
