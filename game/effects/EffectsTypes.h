#pragma once
// Registers the effects components.
// Tween utilities, press and idle effects, completion effects and draw order
// (idempotent).
namespace game {
void RegisterEffectsTypes();
}
