#pragma once
// UIImage: a picture (or a plain coloured rectangle) filling its UI rectangle.
//
// A picture filling its UI rectangle, tinted by color; without a sprite, a
// plain rectangle of that colour (panels, dimmers). A raycast target takes the
// taps that land on it, so world objects behind it never see them.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {

class UIImage : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  bool preserveAspect = false;  // fit the image inside the rectangle, centred
  bool raycastTarget = true;

  void SetSprite(const std::string& imageName) { sprite = Sprite::Named(imageName); }
  // A downloaded or generated picture (rows top to bottom, RGBA).
  void SetPixels(int width, int height, const std::uint8_t* rgba) {
    sprite = Sprite::Of(Texture::FromPixels(width, height, rgba));
  }
  static void Reflect(TypeBuilder<UIImage>& t);
};

}  // namespace engine
