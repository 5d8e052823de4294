/*
 * Copies the object's current local position into the DrapItem beside it, or does nothing if there
 * is none.
 */
#include "game/interaction/GetLocalPosToUseDrap.h"

#include "game/interaction/DrapItem.h"

namespace game {

void GetLocalPosToUseDrap::GetLocal() {
  if (auto* drap = GetComponent<DrapItem>()) drap->positionDefaultToUse = Object().LocalPosition();
}

void GetLocalPosToUseDrap::Reflect(engine::TypeBuilder<GetLocalPosToUseDrap>& t) {
  t.Method("GetLocal", &GetLocalPosToUseDrap::GetLocal);
}

}  // namespace game
