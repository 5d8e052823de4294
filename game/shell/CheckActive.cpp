/*
 * Reads a level's saved unlock flag once, in Awake, and lights the button if it is set.
 * ButtonControl writes that flag when a level is started, so an unlock stored after this button
 * woke does not change its look until it is built again.
 */
#include "game/shell/CheckActive.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIImage.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/effects/RandomEffButton.h"

namespace game {

// Level 1 passes without a stored flag; for other levels a missing key reads as 0 and counts as
// locked.
bool CheckActive::Unlocked() const { return level == 1 || Settings().GetInt(keys::UnlockLevel(level), 0) == 1; }

void CheckActive::Awake() {
  if (!Unlocked()) return;
  engine::GameObject& self = Object();
  if (IsActiveEffJump)
    if (auto* jump = self.GetComponent<RandomEffButton>()) jump->SetEnabled(true);
  if (IsActiveAnimator) SetAnimatorEnabled(self, true);
  if (auto* sprite = self.GetComponent<engine::SpriteRenderer>()) {
    sprite->color = engine::Color::White();
    if (!imgActive.Empty()) sprite->sprite = imgActive;
  }
  if (auto* image = self.GetComponent<engine::UIImage>()) image->color = engine::Color::White();
  SetColliderEnabled(self, true);
}

void CheckActive::Reflect(engine::TypeBuilder<CheckActive>& t) {
  t.Field("level", &CheckActive::level);
  t.Field("IsActiveEffJump", &CheckActive::IsActiveEffJump);
  t.Field("IsActiveAnimator", &CheckActive::IsActiveAnimator);
  t.Field("imgActive", &CheckActive::imgActive);
}

}  // namespace game
