/*
 * Lets animation tracks read and write the colour and image of whichever sprite component an
 * object carries. On an object with neither component, GetColor returns false and the setters do
 * nothing.
 */
#include "engine/anim/SpriteBinding.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIImage.h"

namespace engine {
namespace {
// Keeps no state: the component is looked up on each call, so one instance can serve many objects.
class SpriteBinding : public AnimTargetBinding {
 public:
  bool GetColor(const GameObject& target, Color& out) const override {
    if (auto* s = target.GetComponent<SpriteRenderer>()) out = s->color;
    else if (auto* i = target.GetComponent<UIImage>()) out = i->color;
    else return false;
    return true;
  }
  void SetColor(GameObject& target, Color color) override {
    if (auto* s = target.GetComponent<SpriteRenderer>()) s->color = color;
    else if (auto* i = target.GetComponent<UIImage>()) i->color = color;
  }
  // Only a change of name replaces the sprite, so a held key costs nothing.
  void SetSprite(GameObject& target, const std::string& image) override {
    if (auto* s = target.GetComponent<SpriteRenderer>()) {
      // The second test covers a sprite that has a texture but no name: its name already equals
      // the empty `image`, so comparing names alone would leave the texture showing.
      if (s->sprite.name != image || (image.empty() && s->sprite.texture)) s->SetSprite(image);
    } else if (auto* i = target.GetComponent<UIImage>()) {
      if (i->sprite.name != image || (image.empty() && i->sprite.texture)) i->SetSprite(image);
    }
  }
};
}  // namespace

std::shared_ptr<AnimTargetBinding> MakeSpriteBinding() { return std::make_shared<SpriteBinding>(); }

}  // namespace engine
