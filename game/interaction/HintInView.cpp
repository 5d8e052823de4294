/*
 * Measures the box around a hand's drawn sprites, children included, and shifts the whole hand so
 * that the box fits the camera's view less a margin. AddDrawing gathers the box, Into gives the
 * shift along one axis, and KeepHintInView applies both shifts together. The hand stays put when
 * there is no main camera or nothing is drawn.
 */
#include "game/interaction/HintInView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

struct Box {
  // Starts inside out, so the first sprite's corners replace both ends and a box that met no
  // sprite reads as Empty.
  engine::Vec2 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
  engine::Vec2 hi{-std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  bool Empty() const { return lo.x > hi.x; }
};

void AddDrawing(engine::GameObject& o, Box& box) {
  // Returning here leaves out the children too, whatever their own active flags say.
  if (!o.ActiveSelf() || o.IsDestroyed()) return;
  if (auto* sprite = o.GetComponent<engine::SpriteRenderer>(); sprite && sprite->Enabled() && sprite->sprite.name != "") {
    engine::Vec2 scale = o.LossyScale();
    engine::Vec2 size = sprite->DrawSize();
    engine::Vec2 w{std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    engine::Vec2 at = o.Position();
    engine::Vec2 lo{at.x - sprite->pivot.x * w.x, at.y - sprite->pivot.y * w.y};
    box.lo = {std::min(box.lo.x, lo.x), std::min(box.lo.y, lo.y)};
    box.hi = {std::max(box.hi.x, lo.x + w.x), std::max(box.hi.y, lo.y + w.y)};
  }
  for (auto* child : o.Children()) AddDrawing(*child, box);
}

// How far to move [lo, hi] so it lies inside [min, max]; a span wider than
// the room keeps its low end in.
float Into(float lo, float hi, float min, float max) {
  if (lo < min) return min - lo;
  // For a span from 2 to 9 in a room from 0 to 5, the high end asks for -4 but the low end allows
  // only -2, so it ends at 0 to 7.
  if (hi > max) return std::max(max - hi, min - lo);
  return 0;
}

}  // namespace

void KeepHintInView(engine::GameObject& hand, const engine::GameObject* thing) {
  const engine::Camera* camera = engine::Camera::Main(hand.GetWorld());
  if (!camera) return;
  const engine::OrthoView view = camera->View();
  const float halfW = view.halfHeight * view.aspect, halfH = view.halfHeight;
  if (thing) {
    engine::Vec2 at = thing->Position() - view.center;
    if (std::abs(at.x) > halfW || std::abs(at.y) > halfH) return;
  }
  Box box;
  AddDrawing(hand, box);
  if (box.Empty()) return;
  const float m = kHintViewMargin;
  engine::Vec2 shift{Into(box.lo.x, box.hi.x, view.center.x - halfW + m, view.center.x + halfW - m),
                     Into(box.lo.y, box.hi.y, view.center.y - halfH + m, view.center.y + halfH - m)};
  if (shift.x != 0 || shift.y != 0) hand.SetPosition(hand.Position() + shift);
}

}  // namespace game
