/*
 * Wipes or colours round dabs on a sprite's pixels and keeps an exact running count of those that
 * still count. Awake takes the texture and builds two bitmaps from it, visible and counted; from
 * then on each dab must change pixels, bitmaps and count together, or CheckPixel drifts. Update
 * and PaintTexture both end in Dab, which maps the world point to a pixel, clips a disc to the
 * brush window and works through it 64 pixels at a time. Only the rectangle that changed is passed
 * to ApplyRegion.
 */
#include "game/interaction/Paint.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"

namespace game {

namespace {

// A pixel counts when none of its four bytes is 0 (the word's zero-byte test).
int Counts(std::uint32_t v) { return ((v - 0x01010101u) & ~v & 0x80808080u) == 0; }
int Counts(const std::uint8_t* p) {
  std::uint32_t v;
  // Copied rather than cast, which avoids alignment and aliasing trouble; byte order does not
  // matter to the test.
  std::memcpy(&v, p, 4);
  return Counts(v);
}

// Set bits of a word, inline: std::popcount is a library call on a build
// without -mpopcnt.
int Bits(std::uint64_t x) {
  // Sums neighbouring bits in pairs, then fours, then bytes; the final multiplication adds the
  // eight byte sums into the top byte, where the maximum of 64 fits.
  x = x - ((x >> 1) & 0x5555555555555555u);
  x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
  x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
  return static_cast<int>((x * 0x0101010101010101u) >> 56);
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
  // Without a texture both counts stay 0, so CheckPixel gives 0, and Dab and ClearAll return
  // early.
  if (!texture) {
    engine::Log::Error("Paint on \"" + Object().Name() + "\": no sprite to paint on; the mask reads as clean");
    return;
  }
  TakeBits();
  // The reference for 100 % is fixed here, before Start can clear the mask, and replaces whatever
  // the field held.
  CountPixels = counted;
  if (CountPixels == 0)
    engine::Log::Error("Paint on \"" + Object().Name() + "\": the mask has no pixel with all four channels above 0;"
                       " it reads as clean");
}

void Paint::TakeBits() {
  const int w = texture->Width(), h = texture->Height();
  // Rounded up to whole words: a row 65 pixels wide takes two, and the spare bits stay 0.
  wordsPerRow = (w + 63) / 64;
  visibleBits.assign(static_cast<std::size_t>(wordsPerRow) * h, 0);
  countedBits.assign(visibleBits.size(), 0);
  const auto& rgba = texture->Rgba();
  counted = 0;
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = &rgba[(static_cast<std::size_t>(r) * w + x) * 4];
      const std::size_t word = static_cast<std::size_t>(r) * wordsPerRow + x / 64;
      const std::uint64_t bit = std::uint64_t{1} << (x % 64);
      if (p[3]) visibleBits[word] |= bit;
      if (Counts(p)) {
        countedBits[word] |= bit;
        ++counted;
      }
    }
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
  // Keeps the division below away from 0. Normally 50 pixels left of 200 read as 25.
  if (CountPixels <= 0) return counted > 0 ? 100.f : 0.f;
  return static_cast<float>(counted) * 100.f / static_cast<float>(CountPixels);
}

void Paint::ClearAll() {
  if (!texture) return;
  auto& rgba = texture->MutableRgba();
  // Byte 3 of each pixel is its alpha. Dabs skip transparent pixels, so a later Draw cannot bring
  // these back.
  for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 0;
  counted = 0;
  std::fill(visibleBits.begin(), visibleBits.end(), 0);
  std::fill(countedBits.begin(), countedBits.end(), 0);
  texture->Apply();
}

void Paint::PaintTexture(engine::GameObject* Target) {
  // Draws whatever myType says, and without the pause test that Update makes.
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
  // For a sprite 2 units and 100 pixels wide with its pivot at 0.5, a local x of 0.5 gives dx 25,
  // and the pixel is 25 + 50 = 75.
  float dx = local.x / size.x * static_cast<float>(w), dy = local.y / size.y * static_cast<float>(h);
  if (sprite->flipX) dx = -dx;
  if (sprite->flipY) dy = -dy;
  // Converting a float that does not fit an int is undefined, so non-finite and huge offsets are
  // turned away before the casts.
  if (!std::isfinite(dx) || !std::isfinite(dy) || std::abs(dx) > 1e6f || std::abs(dy) > 1e6f) return false;
  x = static_cast<int>(std::trunc(dx)) + static_cast<int>(sprite->pivot.x * static_cast<float>(w));
  y = static_cast<int>(std::trunc(dy)) + static_cast<int>(sprite->pivot.y * static_cast<float>(h));
  return true;
}

const std::vector<int>& Paint::Reaches() {
  // Rebuilt only when R changes. reachFor starts at -1 and Dab refuses a negative R, so the first
  // call always builds the list.
  if (reachFor == R) return reaches;
  // Row dy of the disc holds every dx with dx^2 + dy^2 <= R^2: dx up to reaches[dy].
  reachFor = R;
  reaches.clear();
  const float r2 = R * R;
  for (int dy = 0; static_cast<float>(dy) * static_cast<float>(dy) <= r2; ++dy) {
    const float room = r2 - static_cast<float>(dy) * static_cast<float>(dy);
    // The root may be off by one through rounding; the two loops after it settle on the largest
    // whole reach that fits. For R = 2.5 the list becomes 2, 2, 1.
    int reach = static_cast<int>(std::sqrt(room));
    while (static_cast<float>(reach + 1) * static_cast<float>(reach + 1) <= room) ++reach;
    while (reach > 0 && static_cast<float>(reach) * static_cast<float>(reach) > room) --reach;
    reaches.push_back(reach);
  }
  return reaches;
}

void Paint::Dab(engine::Vec2 worldPoint, PaintType type) {
  if (type == PaintType::Default || !texture || RectPaint <= 0 || R < 0) return;
  int cx = 0, cy = 0;
  if (!PixelAt(worldPoint, cx, cy)) return;
  const int w = texture->Width(), h = texture->Height();
  const int half = RectPaint / 2;
  // The upper bounds are exclusive, here and for the rows: a RectPaint of 9 gives half = 4 and
  // columns cx - 4 to cx + 3, cut to the image.
  const int x0 = std::max(cx - half, 0), x1 = std::min(cx + half, w);
  const int y0 = std::max(cy - half, 0), y1 = std::min(cy + half, h);
  if (x0 >= x1 || y0 >= y1) return;
  // Locals, not members, in the loops: the pixel writes are bytes, which may
  // alias anything, so members would be read again after every write.
  const std::vector<int>& reachList = Reaches();
  const int* const reach = reachList.data();
  const std::size_t reachRows = reachList.size();
  const std::size_t stride = static_cast<std::size_t>(wordsPerRow);
  std::uint64_t* const visibleBase = visibleBits.data();
  std::uint64_t* const countedBase = countedBits.data();
  int delta = 0;
  const std::uint8_t paint[4] = {ToByte(cPaint.r), ToByte(cPaint.g), ToByte(cPaint.b), ToByte(cPaint.a)};
  const bool paintCounts = Counts(paint);
  std::uint8_t* const rgba = texture->MutableRgba().data();
  // Starts inside out, so the box stays empty until a row changes.
  int bx0 = x1, bx1 = x0, by0 = y1, by1 = y0;  // the rows' spans that changed
  // One loop for each brush, so neither tests the brush at every pixel.
  auto rows = [&](auto clearing) {
    constexpr bool clear = decltype(clearing)::value;
    const int reachY = static_cast<int>(reachRows) - 1;
    // Runs over the rows that lie in both the window and the disc, which also keeps dy within the
    // reach list.
    for (int y = std::max(y0, cy - reachY); y < std::min(y1, cy + reachY + 1); ++y) {
      const std::size_t dy = static_cast<std::size_t>(std::abs(y - cy));
      const int from = std::max(x0, cx - reach[dy]), to = std::min(x1, cx + reach[dy] + 1);
      if (from >= to) continue;
      // y counts up from the bottom while memory starts with the top row: in an image 4 high, y =
      // 0 is row 3.
      const int r = h - 1 - y;
      std::uint8_t* const row = rgba + static_cast<std::size_t>(r) * w * 4;
      std::uint64_t* const visible = visibleBase + static_cast<std::size_t>(r) * stride;
      std::uint64_t* const countedRow = countedBase + static_cast<std::size_t>(r) * stride;
      bool changed = false;
      const unsigned first = static_cast<unsigned>(from), last = static_cast<unsigned>(to - 1);
      const unsigned firstWord = first >> 6, lastWord = last >> 6;
      // Masks off the bits outside the span. For columns 60 to 69, the first word keeps bits 60 to
      // 63 and the last keeps bits 0 to 5; when both ends share a word, the two masks are
      // combined.
      const std::uint64_t firstSpan = ~std::uint64_t{0} << (first & 63);
      const std::uint64_t lastSpan = ~std::uint64_t{0} >> (63 - (last & 63));
      for (unsigned word = firstWord; word <= lastWord; ++word) {
        // The span's bits in this word; neither brush touches a transparent pixel.
        const std::uint64_t span = (word == firstWord ? firstSpan : ~std::uint64_t{0}) &
                                   (word == lastWord ? lastSpan : ~std::uint64_t{0});
        const std::uint64_t touched = visible[word] & span;
        if (!touched) continue;
        const std::uint64_t was = countedRow[word];
        // Both counts are taken before the bitmaps change, because delta needs the old state.
        const int n = Bits(touched), wasCounted = Bits(was & touched);
        std::uint8_t* const base = row + static_cast<std::size_t>(word) * 64 * 4;
        if constexpr (clear) {
          // From the first touched pixel to the last: those between that are
          // not touched are transparent already, so one plain loop clears all.
          const int start = std::countr_zero(touched), end = 64 - std::countl_zero(touched);
          for (int i = start; i < end; ++i) base[i * 4 + 3] = 0;
        } else {
          // Each round drops the lowest set bit, so only visible pixels are visited.
          for (std::uint64_t bits = touched; bits; bits &= bits - 1) {
            std::uint8_t* p = base + std::countr_zero(bits) * 4;
            // A pixel that already has the paint's colour is left alone, so holding the brush
            // still uploads nothing.
            if (!std::equal(p, p + 4, paint)) {
              std::copy(paint, paint + 4, p);
              changed = true;
            }
          }
        }
        // Cleared pixels never count; coloured ones all count, or none do.
        const bool nowCounts = !clear && paintCounts;
        // With 10 pixels touched, 7 of them counted, a wipe adds -7; a paint with no zero channel
        // adds 3.
        delta += (nowCounts ? n : 0) - wasCounted;
        countedRow[word] = nowCounts ? was | touched : was & ~touched;
        // Paint with alpha 0 makes pixels transparent just as a wipe does, so they must leave the
        // visible set too.
        if (clear || !paint[3]) {
          visible[word] &= ~touched;
          changed = true;
        }
      }
      if (!changed) continue;
      // The row's whole span goes up: the upload is a rectangle anyway.
      bx0 = std::min(bx0, from);
      bx1 = std::max(bx1, to);
      by0 = std::min(by0, y);
      // Rows are visited in rising order, so the latest changed row is always the upper end.
      by1 = y + 1;
    }
  };
  if (type == PaintType::Clear) rows(std::true_type{});
  else rows(std::false_type{});
  counted += delta;
  // Skipped when no row changed, as the box is then still inside out.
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
