/*
 * Animates a hand that demonstrates a rub, and supplies the same strokes as a path for moving the
 * tool itself. SurfaceArea gives the box to sweep, Strokes turns it into a zigzag of end points,
 * and both Update and RubPath build on those points. Strokes are where the tip goes; subtracting
 * TipOffset gives where the tool goes. Update recomputes the points every time it runs, so the
 * hand follows a surface that moves, and ShowToolAt places the faded copy under the finger.
 */
#include "game/interaction/RubHint.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "game/interaction/HintInView.h"

namespace game {

namespace {
constexpr float kToolAlpha = 0.8f;  // the copy reads as a picture of the tool, not a second one
// A tool with no working part of its own is shown pressed near its lower
// edge, so the hand covers little of it.
constexpr float kPressedBelowCentre = 0.3f;

// Touching edges count as overlap, since the comparisons include equality.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
}  // namespace

// Tries the sources in order: the set area, the enabled collider's bounds, the drawn sprite, then
// a 1 by 1 square at the object's position. An area with either side at 0 or below is ignored as a
// whole. No surface gives an empty box.
engine::Rect RubHint::SurfaceArea() const {
  engine::GameObject* s = surface.Get();
  if (!s) return {};
  const engine::Vec2 centre = s->Position();
  engine::Vec2 size = area;
  if (size.x <= 0 || size.y <= 0) {
    size = {1, 1};
    if (auto* collider = s->GetComponent<engine::Collider2D>(); collider && collider->Enabled()) {
      engine::Rect b = collider->Bounds();
      if (b.w > 0 && b.h > 0) return b;
    }
    if (auto* sprite = s->GetComponent<engine::SpriteRenderer>()) {
      engine::Vec2 drawn = sprite->DrawSize(), scale = s->LossyScale();
      if (drawn.x > 0 && drawn.y > 0) {
        size = {drawn.x * std::abs(scale.x), drawn.y * std::abs(scale.y)};
        // The object's position is its pivot, not the middle of the picture. With pivot.x 0 and a
        // width of 4 the shift is +2, so the box starts exactly at the object's x.
        const engine::Vec2 pivotShift{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
        return {centre.x + pivotShift.x - size.x / 2, centre.y + pivotShift.y - size.y / 2, size.x, size.y};
      }
    }
  }
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

// Each row gives strokes + 1 points. With 2 rows and 3 strokes the sides run left, right, left,
// right, then right, left, right, left: 8 points joined by 7 legs. In a box 2 high the rows lie
// 1.5 and 0.5 above its bottom. Counts below 1 are taken as 1.
std::vector<engine::Vec2> RubHint::Strokes() const {
  std::vector<engine::Vec2> ends;
  const engine::Rect box = SurfaceArea();
  if (!surface.Get() || box.w <= 0 || box.h <= 0) return ends;
  const int n = std::max(rows, 1);
  const int across = std::max(strokes, 1);
  const float rowHeight = box.h / static_cast<float>(n);
  bool left = true;  // each row starts where the one above it ended
  for (int i = 0; i < n; ++i) {
    const float y = box.y + box.h - rowHeight * (static_cast<float>(i) + 0.5f);
    for (int k = 0; k <= across; ++k) {
      ends.push_back({left ? box.x : box.x + box.w, y});
      // No flip after a row's last point, so the next row begins on the same side and the leg
      // between them goes straight down.
      if (k < across) left = !left;
    }
  }
  return ends;
}

engine::Vec2 RubHint::TipOffset() const {
  // The tool sits where the finger is; its tip sits off it by this much.
  engine::GameObject* t = tool.Get();
  engine::GameObject* working = tip.Get();
  return t && working ? working->Position() - t->Position() : engine::Vec2{};
}

// The first point is the tool's own place and is not shifted, while the rest are tip positions
// moved back by the offset. With no strokes only that first point is left, so callers must check
// the size before using a second one.
std::vector<engine::Vec2> RubHint::RubPath() const {
  engine::GameObject* t = tool.Get();
  std::vector<engine::Vec2> path{t ? t->Position() : RestWorld()};
  const engine::Vec2 tipOffset = TipOffset();
  for (engine::Vec2 end : Strokes()) path.push_back(end - tipOffset);
  return path;
}

bool RubHint::ToolOnSurface() const {
  engine::GameObject* t = tool.Get();
  if (!t || !surface.Get()) return false;
  const engine::Rect box = SurfaceArea();
  engine::GameObject* working = tip.Get() ? tip.Get() : t;
  if (auto* c = working->GetComponent<engine::Collider2D>()) {
    const engine::Rect b = c->Bounds();
    // Bounds without a size can't decide an overlap, so the working part's position is tested
    // instead.
    if (b.w > 0 && b.h > 0) return Overlap(b, box);
  }
  return box.Contains(working->Position());
}

// The copy is made the first time it has to be shown, then found again by its id and reused. Its
// look, scale and turn are taken afresh from the tool on every shown call, so changes to the tool
// carry over. Hiding a copy that was never made does nothing.
void RubHint::ShowToolAt(engine::Vec2 fingertip, bool shown) {
  engine::GameObject* t = tool.Get();
  auto* look = t ? t->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!showTool || !look) return;
  engine::GameObject* copy = GetWorld().Find(ghost);
  if (!copy) {
    if (!shown) return;
    copy = GetWorld().CreateObject("ToolPicture", &Object());
    ghost = copy->Id();
    auto* sprite = copy->AddComponent<engine::SpriteRenderer>();
    // Under the hand's own picture, on its layer.
    int handOrder = INT_MAX;
    std::string layer = look->sortingLayer;
    for (engine::GameObject* child : Object().Children())
      if (auto* hand = child->GetComponent<engine::SpriteRenderer>(); hand && hand->order <= handOrder) {
        handOrder = hand->order;
        layer = hand->sortingLayer;
      }
    sprite->sortingLayer = layer;
    // One below the lowest order among the hand's child sprites, on that sprite's layer. When no
    // child has a sprite, the copy goes one above the tool on the tool's layer.
    sprite->order = handOrder == INT_MAX ? look->order + 1 : handOrder - 1;
  }
  copy->SetActive(shown);
  if (!shown) return;
  auto* sprite = copy->GetComponent<engine::SpriteRenderer>();
  sprite->sprite = look->sprite;
  sprite->size = look->size;
  sprite->pivot = look->pivot;
  sprite->flipX = look->flipX;
  sprite->flipY = look->flipY;
  sprite->color = look->color;
  sprite->color.a *= kToolAlpha;
  engine::Vec2 at = fingertip - TipOffset();
  // Raising the copy puts the finger below its position: a tool drawn 2 units high moves up 0.6.
  if (!tip.Get()) at.y += kPressedBelowCentre * look->DrawSize().y * std::abs(t->LossyScale().y);
  copy->SetPosition(at);
  const engine::Vec2 toolScale = t->LossyScale(), handScale = Object().LossyScale();
  // The copy is a child of the hand, so the hand's scale is divided out to match the tool's world
  // size: a tool at 0.5 under a hand at 2 needs 0.25. A hand scale of 0 falls back to 1 instead of
  // dividing by it.
  copy->SetLocalScale({handScale.x != 0 ? toolScale.x / handScale.x : 1.f, handScale.y != 0 ? toolScale.y / handScale.y : 1.f});
  copy->SetLocalRotation(t->Rotation() - Object().Rotation());
}

void RubHint::Update() {
  // The fingertip (the hand's own place) goes from the tool over the surface,
  // where the tool's tip will rub.
  const std::vector<engine::Vec2> ends = Strokes();
  const float legs = static_cast<float>(ends.size() > 1 ? ends.size() - 1 : 0);
  // The length of one whole round. The default timings with 8 points give 0.6 + 0.7 + 7 * 0.3 +
  // 0.4 = 3.8 seconds.
  const float clock = Advance(restSeconds + travelSeconds + legs * strokeSeconds + arriveSeconds);
  const engine::Vec2 rest = RestWorld();
  // Without points there is nothing to glide to, and ends[0] below would be out of range.
  if (ends.empty()) {
    Object().SetPosition(rest);
    ShowToolAt(rest, false);
    return;
  }
  auto ease = [](float t) { return engine::Evaluate(engine::Ease::InOutQuad, std::clamp(t, 0.f, 1.f)); };
  engine::Vec2 at = rest;
  float c = clock - restSeconds;
  if (c >= 0 && c < travelSeconds) {
    at = rest + (ends[0] - rest) * ease(c / travelSeconds);
  } else if (c >= travelSeconds) {
    c -= travelSeconds;
    // At 0.75 s into the rub with 0.3 s strokes, leg is 2 and the hand is halfway along it. Once
    // the legs are used up the hand waits on the last point for arriveSeconds. A stroke time of 0
    // goes straight there, which also avoids the division.
    const std::size_t leg = strokeSeconds > 0 ? static_cast<std::size_t>(c / strokeSeconds) : ends.size();
    if (leg + 1 >= ends.size()) {
      at = ends.back();
    } else {
      const float k = ease((c - static_cast<float>(leg) * strokeSeconds) / strokeSeconds);
      at = ends[leg] + (ends[leg + 1] - ends[leg]) * k;
    }
  }
  Object().SetPosition(at);
  KeepHintInView(Object());
  // The position is read back after KeepHintInView, so the copy stays with the hand wherever that
  // call leaves it. c is below 0 only while the hand rests on the tool, and the copy is hidden
  // then.
  ShowToolAt(Object().Position(), c >= 0);
}

void RubHint::OnDisable() {
  HintHand::OnDisable();
  if (engine::GameObject* copy = GetWorld().Find(ghost)) copy->SetActive(false);
}

void RubHint::Reflect(engine::TypeBuilder<RubHint>& t) {
  t.Field("tool", &RubHint::tool);
  t.Field("surface", &RubHint::surface);
  t.Field("tip", &RubHint::tip);
  t.Field("area", &RubHint::area);
  t.Field("rows", &RubHint::rows);
  t.Field("strokes", &RubHint::strokes);
  t.Field("showTool", &RubHint::showTool);
  t.Field("restSeconds", &RubHint::restSeconds);
  t.Field("travelSeconds", &RubHint::travelSeconds);
  t.Field("strokeSeconds", &RubHint::strokeSeconds);
  t.Field("arriveSeconds", &RubHint::arriveSeconds);
}

}  // namespace game
