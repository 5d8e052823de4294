#pragma once
// The render module's side of sprite, colour and alpha tracks: a world SpriteRenderer first, else a UI image.
// InstallAnim puts it in place unless a binding was set already.
#include <memory>

#include "engine/anim/AnimTargetBinding.h"

namespace engine {

std::shared_ptr<AnimTargetBinding> MakeSpriteBinding();

}  // namespace engine
