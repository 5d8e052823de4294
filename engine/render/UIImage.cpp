/*
 * Registers the picture's sprite, tint and two flags by name, with SetSprite as the one callable
 * method.
 */
#include "engine/render/UIImage.h"

namespace engine {

void UIImage::Reflect(TypeBuilder<UIImage>& t) {
  t.Field("sprite", &UIImage::sprite);
  t.Field("color", &UIImage::color);
  t.Field("preserveAspect", &UIImage::preserveAspect);
  t.Field("raycastTarget", &UIImage::raycastTarget);
  t.Method("SetSprite", &UIImage::SetSprite);
}

}  // namespace engine
