#include "game/interaction/Paint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"

namespace game {

namespace {

// The alpha byte of a pixel read as one word (bytes R, G, B, A in memory).
constexpr std::uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;

// A pixel counts when none of its four bytes is 0 (the word's zero-byte test).
int Counts(std::uint32_t v) { return ((v - 0x01010101u) & ~v & 0x80808080u) == 0; }
int Counts(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return Counts(v);
}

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
  if (x0 >= x1 || y0 >= y1 || R < 0) return;
  const float r2 = R * R;
  const std::uint8_t paint[4] = {ToByte(cPaint.r), ToByte(cPaint.g), ToByte(cPaint.b), ToByte(cPaint.a)};
  std::uint32_t paintWord;
  std::memcpy(&paintWord, paint, 4);
  const int paintCounts = Counts(paintWord);
  auto& rgba = texture->MutableRgba();
  int delta = 0;
  int bx0 = x1, bx1 = x0, by0 = y1, by1 = y0;  // the rows' spans that changed
  for (int y = y0; y < y1; ++y) {
    const float dy = static_cast<float>(y - cy);
    const float room = r2 - dy * dy;
    if (room < 0) continue;
    // The disc's span on this row: every x with (x - cx)^2 + dy^2 <= R^2.
    int reach = static_cast<int>(std::sqrt(room));
    while (static_cast<float>(reach + 1) * static_cast<float>(reach + 1) <= room) ++reach;
    while (reach > 0 && static_cast<float>(reach) * static_cast<float>(reach) > room) --reach;
    const int from = std::max(x0, cx - reach), to = std::min(x1, cx + reach + 1);
    if (from >= to) continue;
    std::uint8_t* row = &rgba[(static_cast<std::size_t>(h - 1 - y) * w + from) * 4];
    std::uint32_t changed = 0;
    // Branch-free, so the compiler can run it several pixels at a time.
    if (type == PaintType::Clear) {
      for (int i = 0; i < to - from; ++i) {
        std::uint32_t v;
        std::memcpy(&v, row + i * 4, 4);
        const std::uint32_t cleared = v & ~kAlpha;
        delta -= Counts(v);  // a cleared pixel never counts
        changed |= v ^ cleared;
        std::memcpy(row + i * 4, &cleared, 4);
      }
    } else {
      for (int i = 0; i < to - from; ++i) {
        std::uint32_t v;
        std::memcpy(&v, row + i * 4, 4);
        // Only pixels still visible take the colour.
        const std::uint32_t visible = (v & kAlpha) ? ~0u : 0u;
        const std::uint32_t coloured = (paintWord & visible) | (v & ~visible);
        delta += static_cast<int>(visible & 1u) * (paintCounts - Counts(v));
        changed |= v ^ coloured;
        std::memcpy(row + i * 4, &coloured, 4);
      }
    }
    if (!changed) continue;
    // The row's whole span goes up: the upload is a rectangle anyway.
    bx0 = std::min(bx0, from);
    bx1 = std::max(bx1, to);
    by0 = std::min(by0, y);
    by1 = y + 1;
  }
  counted += delta;
  if (bx0 < bx1) texture->ApplyRegion(bx0, by0, bx1, by1);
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
