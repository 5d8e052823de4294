/*
 * Works out a sprite's world size and exposes the renderer's settings to scene data.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

Vec2 SpriteRenderer::DrawSize() {
  // Both sides must be positive: with (2, 0) the image decides both.
  if (size.x > 0 && size.y > 0) return size;
  Texture* t = sprite.Get();
  if (!t) return {};
  // A 400 x 100 image at 200 pixels per unit measures 2 x 0.5.
  return {t->Width() / t->PixelsPerUnit(), t->Height() / t->PixelsPerUnit()};
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("sortingLayer", &SpriteRenderer::sortingLayer);
  t.Field("order", &SpriteRenderer::order);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("pivot", &SpriteRenderer::pivot);
  t.Field("size", &SpriteRenderer::size);
  t.Method("SetSprite", &SpriteRenderer::SetSprite);
}

}  // namespace engine
