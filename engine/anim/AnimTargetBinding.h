#pragma once
// How clips reach what the render module owns: a sprite's picture and colour.
// InstallAnim puts in the render module's (SpriteBinding.h); tests may set
// their own. Without one, sprite, colour and alpha tracks are skipped and every
// other track still plays.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class AnimTargetBinding {
 public:
  virtual ~AnimTargetBinding() = default;
  // False when the object shows no sprite.
  virtual bool GetColor(const GameObject& target, Color& out) const = 0;
  virtual void SetColor(GameObject& target, Color color) = 0;
  virtual void SetSprite(GameObject& target, const std::string& image) = 0;
};

void SetAnimTargetBinding(std::shared_ptr<AnimTargetBinding> binding);
AnimTargetBinding* GetAnimTargetBinding();

}  // namespace engine
