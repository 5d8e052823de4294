/*
 * Measures, in world units, how far an object's drawn sprites stay from the level's corner
 * buttons. DrawnBox grows one box over the corners of the visible sprites. GapToCornerButtons
 * brings each button's canvas rectangle into the same units and keeps the smallest gap.
 */
#include "tests/support/CornerButtons.h"

#include <algorithm>
#include <limits>

#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"

namespace testsupport {

namespace {

// The first point replaces the box with a zero-size one, so the box's initial position never
// counts as drawn. The caller keeps `any` across its calls.
void Grow(engine::Rect& box, bool& any, engine::Vec2 p) {
  if (!any) {
    box = {p.x, p.y, 0, 0};
    any = true;
    return;
  }
  // Right and top are taken before x and y move, since both derive from the old corner. With x =
  // 2, w = 3 and a point at 1, right is 5 and the width becomes 4; moving x first would give 3.
  const float right = std::max(box.x + box.w, p.x), top = std::max(box.y + box.h, p.y);
  box.x = std::min(box.x, p.x);
  box.y = std::min(box.y, p.y);
  box.w = right - box.x;
  box.h = top - box.y;
}

// Canvas pixels (1000 x 600, y up) to world units, as the level fixture's taps do.
engine::Rect CanvasToWorld(engine::Rect r) { return {(r.x - 500) / 100, (r.y - 300) / 100, r.w / 100, r.h / 100}; }

// On each axis the larger difference is the distance between the facing edges, negative when the
// spans overlap. Boxes 1 apart across and 2 apart upwards give 2, not the diagonal.
float Gap(const engine::Rect& a, const engine::Rect& b) {
  const float dx = std::max(a.x - (b.x + b.w), b.x - (a.x + a.w));
  const float dy = std::max(a.y - (b.y + b.h), b.y - (a.y + a.h));
  return std::max(dx, dy);
}

}  // namespace

engine::Rect DrawnBox(engine::GameObject& object, bool children) {
  engine::Rect box;
  bool any = false;
  std::vector<engine::SpriteRenderer*> sprites = children ? object.GetComponentsInChildren<engine::SpriteRenderer>()
                                                          : object.GetComponents<engine::SpriteRenderer>();
  for (auto* s : sprites) {
    if (!s->Enabled() || !s->Object().ActiveInHierarchy() || s->color.a <= 0) continue;
    const engine::Vec2 size = s->DrawSize();
    const engine::Vec2 low{-s->pivot.x * size.x, -s->pivot.y * size.y};
    const engine::Vec2 high{low.x + size.x, low.y + size.y};
    // All four corners are needed because a rotated sprite can have its extremes at any of them.
    for (engine::Vec2 corner : {low, high, engine::Vec2{low.x, high.y}, engine::Vec2{high.x, low.y}})
      Grow(box, any, s->Object().TransformPoint(corner));
  }
  return box;
}

// With no active button found, the result stays at the largest float and `which` is left
// untouched.
float GapToCornerButtons(TestGame& game, engine::GameObject& object, std::string* which) {
  const engine::Rect drawn = DrawnBox(object);
  float nearest = std::numeric_limits<float>::max();
  for (const char* name : {"BtnHome", "BtnReplay"}) {
    auto* button = game.Find(std::string("Level/Canvas/Corner/") + name);
    auto* rect = button ? button->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect || !button->ActiveInHierarchy()) continue;
    // A width of zero is taken as a layout not yet done, so one frame runs before the rectangle is
    // read again.
    if (rect->CanvasRect().w <= 0) game.RunFrames(1);
    const float gap = Gap(drawn, CanvasToWorld(rect->CanvasRect()));
    if (gap < nearest) {
      nearest = gap;
      if (which) *which = name;
    }
  }
  return nearest;
}

}  // namespace testsupport
