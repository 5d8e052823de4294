#pragma once
// SpriteRenderer: draws a sprite at its object's place, on a sorting layer with an order in layer.
//
// Draws a sprite at its object's place, through the main camera, on a sorting
// layer with an order in layer; ties keep hierarchy order (parents first).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();  // tint, multiplied with the image; alpha fades it
  std::string sortingLayer = "Default";
  int order = 0;
  bool flipX = false;
  bool flipY = false;
  Vec2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left corner of the image
  Vec2 size;               // world size; (0, 0) = image pixels / its pixels per unit

  // World size before the object's scale.
  Vec2 DrawSize();
  void SetSprite(const std::string& imageName) { sprite = Sprite::Named(imageName); }
  static void Reflect(TypeBuilder<SpriteRenderer>& t);
};

// Images are drawn at this many pixels per world unit unless a size is given
// (or the manifest gives the image another: backgrounds are made at the view's size).
inline constexpr float kImagePixelsPerUnit = 200.f;

}  // namespace engine
