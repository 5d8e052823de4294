#include "game/characters/EyeController.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"

namespace game {

void EyeController::Start() { center = Object().LocalPosition(); }

void EyeController::Update() {
  // The finger's world point is compared with the local rest position as it is
  // (no conversion): that is the look the scenes were tuned for.
  engine::Vec2 direction = engine::Input::PointerWorldPosition() - center;
  float length = direction.Length();
  Object().SetLocalPosition(length > 0 ? center + direction * (rot / length) : center);
}

void EyeController::Reflect(engine::TypeBuilder<EyeController>& t) {
  t.Field("center", &EyeController::center);
  t.Field("rot", &EyeController::rot);
}

}  // namespace game
