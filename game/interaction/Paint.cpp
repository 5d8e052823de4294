#include "game/interaction/Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"

namespace game {

namespace {

bool Counts(const std::uint8_t* p) { return p[0] && p[1] && p[2] && p[3]; }

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

}  // namespace

int Paint::CountedPixels(const engine::Texture& texture) {
  const auto& rgba = texture.Rgba();
  int n = 0;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) n += Counts(&rgba[i]);
  return n;
}

void Paint::Awake() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (sprite && sprite->sprite.Readable()) texture = sprite->sprite.texture;
  if (!texture) {
    engine::Log::Error("Paint on \"" + Object().Name() + "\": no sprite to paint on; the mask reads as clean");
    return;
  }
  CountPixels = counted = CountedPixels(*texture);
  if (CountPixels == 0)
    engine::Log::Error("Paint on \"" + Object().Name() + "\": the mask has no pixel with all four channels above 0;"
                       " it reads as clean");
}

void Paint::Start() {
  if (ClearAwake) ClearAll();
}

void Paint::Update() {
  if (myType == PaintType::Default || GamePaused(*this)) return;
  engine::GameObject* brush = TargetBegin.Get();
  Dab(brush ? brush->Position() : TouchWorldPoint(), myType);
}

float Paint::CheckPixel() const {
  if (CountPixels <= 0) return counted > 0 ? 100.f : 0.f;
  return static_cast<float>(counted) * 100.f / static_cast<float>(CountPixels);
}

void Paint::ClearAll() {
  if (!texture) return;
  auto& rgba = texture->MutableRgba();
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
  counted = 0;
  texture->Apply();
}

void Paint::PaintTexture(engine::GameObject* Target) {
  Dab(Target ? Target->Position() : TouchWorldPoint(), PaintType::Draw);
}

void Paint::SetTargetBegin(engine::GameObject* t) { TargetBegin = t; }

bool Paint::PixelAt(engine::Vec2 worldPoint, int& x, int& y) {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (!sprite) return false;
  const engine::Vec2 size = sprite->DrawSize();
  if (size.x <= 0 || size.y <= 0) return false;
  const int w = texture->Width(), h = texture->Height();
  // Pixels from the pivot, rounded toward it, as the image lies in the sprite.
  engine::Vec2 local = Object().InverseTransformPoint(worldPoint);
  float dx = local.x / size.x * static_cast<float>(w), dy = local.y / size.y * static_cast<float>(h);
  if (sprite->flipX) dx = -dx;
  if (sprite->flipY) dy = -dy;
  if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) > 1e6f || std::abs(dy) > 1e6f) return false;
  x = static_cast<int>(std::trunc(dx)) + static_cast<int>(sprite->pivot.x * static_cast<float>(w));
  y = static_cast<int>(std::trunc(dy)) + static_cast<int>(sprite->pivot.y * static_cast<float>(h));
  return true;
}

void Paint::Dab(engine::Vec2 worldPoint, PaintType type) {
  if (type == PaintType::Default || !texture || RectPaint <= 0) return;
  int cx = 0, cy = 0;
  if (!PixelAt(worldPoint, cx, cy)) return;
  const int w = texture->Width(), h = texture->Height();
  const int half = RectPaint / 2;
  const int x0 = std::max(cx - half, 0), x1 = std::min(cx + half, w);
  const int y0 = std::max(cy - half, 0), y1 = std::min(cy + half, h);
  if (x0 >= x1 || y0 >= y1) return;
  const float r2 = R * R;
  const std::uint8_t paint[4] = {ToByte(cPaint.r), ToByte(cPaint.g), ToByte(cPaint.b), ToByte(cPaint.a)};
  auto& rgba = texture->MutableRgba();
  int changed = 0;
  int cx0 = x1, cx1 = x0, cy0 = y1, cy1 = y0;  // the pixels that changed
  for (int y = y0; y < y1; ++y) {
    const float dy = static_cast<float>(y - cy);
    std::uint8_t* row = &rgba[static_cast<std::size_t>(h - 1 - y) * w * 4];
    for (int x = x0; x < x1; ++x) {
      const float dx = static_cast<float>(x - cx);
      if (dx * dx + dy * dy > r2) continue;
      std::uint8_t* p = row + static_cast<std::size_t>(x) * 4;
      const bool before = Counts(p);
      if (type == PaintType::Clear) {
        if (!p[3]) continue;
        p[3] = 0;
      } else {
        if (!p[3] || std::equal(p, p + 4, paint)) continue;
        std::copy(paint, paint + 4, p);
      }
      counted += static_cast<int>(Counts(p)) - static_cast<int>(before);
      ++changed;
      cx0 = std::min(cx0, x);
      cx1 = std::max(cx1, x + 1);
      cy0 = std::min(cy0, y);
      cy1 = std::max(cy1, y + 1);
    }
  }
  if (changed) texture->ApplyRegion(cx0, cy0, cx1, cy1);
}

void Paint::Reflect(engine::TypeBuilder<Paint>& t) {
  t.Field("ClearAwake", &Paint::ClearAwake);
  t.Field("myType", &Paint::myType);
  t.Field("RectPaint", &Paint::RectPaint);
  t.Field("R", &Paint::R);
  t.Field("CountPixels", &Paint::CountPixels);
  t.Field("TargetBegin", &Paint::TargetBegin);
  t.Field("cPaint", &Paint::cPaint);
  t.Method("ClearAll", &Paint::ClearAll);
  t.Method("PaintTexture", &Paint::PaintTexture);
  t.Method("SetTargetBegin", &Paint::SetTargetBegin);
}

}  // namespace game
