/*
 * Creates a companion object on first enabling and then only switches it on and off.
 */
#include "game/effects/BoxHelper.h"

namespace game {

void BoxHelper::OnEnable() {
  // A `box` already set in the scene is used as it is, without a copy.
  if (!box) box = engine::Instantiate(boxIgonePB);
  if (box) box->SetActive(true);
}

void BoxHelper::OnDisable() {
  if (box) box->SetActive(false);
}

void BoxHelper::Reflect(engine::TypeBuilder<BoxHelper>& t) {
  t.Field("box", &BoxHelper::box);
  t.Field("boxIgonePB", &BoxHelper::boxIgonePB);
}

}  // namespace game
