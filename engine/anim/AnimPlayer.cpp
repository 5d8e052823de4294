/*
 * Ties a player to its world's AnimSystem from waking to destruction; in a world without that
 * system both steps do nothing.
 */
#include "engine/anim/AnimPlayer.h"

#include "engine/anim/AnimSystem.h"
#include "engine/core/World.h"

namespace engine {

void AnimPlayer::Awake() {
  if (auto* system = GetWorld().GetSystem<AnimSystem>()) system->Add(*this);
}

void AnimPlayer::OnDestroy() {
  if (auto* system = GetWorld().GetSystem<AnimSystem>()) system->Remove(*this);
}

}  // namespace engine
