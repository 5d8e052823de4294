/*
 * Turns the surface's rectangle into a zigzag of stroke ends and moves the hint's own object along
 * it on a repeating clock. SurfaceArea gives the box and Strokes cuts it into rows. Update plays
 * those corners for the fingertip, while RubPath shifts them for the tool. Positions are read
 * afresh on each call, so the path follows a surface that moves.
 */
#include "game/interaction/RubHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace game {

// Tries the sources in order: the set area, the collider's bounds, the sprite's drawn size, and
// last a 1 x 1 box on the surface's position. A missing surface gives an empty rectangle, which
// Strokes turns into no corners.
engine::Rect RubHint::SurfaceArea() const {
  engine::GameObject* s = surface.Get();
  if (!s) return {};
  const engine::Vec2 centre = s->Position();
  engine::Vec2 size = area;
  // Both sides must be positive for the set area to count: (4, 0) is treated as unset.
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
        // The box must surround the picture, not the pivot. With pivot.y 0 and a height of 2 the
        // shift is (0.5 - 0) * 2 = 1, so the centre lies 1 above the object's position. The
        // absolute scale above keeps a mirrored sprite's size positive.
        const engine::Vec2 pivotShift{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
        return {centre.x + pivotShift.x - size.x / 2, centre.y + pivotShift.y - size.y / 2, size.x, size.y};
      }
    }
  }
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

std::vector<engine::Vec2> RubHint::Strokes() const {
  std::vector<engine::Vec2> corners;
  const engine::Rect box = SurfaceArea();
  if (!surface.Get() || box.w <= 0 || box.h <= 0) return corners;
  const int n = std::max(rows, 1);
  const float rowHeight = box.h / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    // Each stroke runs along the middle of its row, from the top down: a box with y 0, height 3
    // and 3 rows gives 2.5, 1.5 and 0.5.
    const float y = box.y + box.h - rowHeight * (static_cast<float>(i) + 0.5f);
    // Alternate rows run in opposite directions, so the move from one row to the next is straight
    // down.
    const bool leftToRight = i % 2 == 0;
    corners.push_back({leftToRight ? box.x : box.x + box.w, y});
    corners.push_back({leftToRight ? box.x + box.w : box.x, y});
  }
  return corners;
}

std::vector<engine::Vec2> RubHint::RubPath() const {
  engine::GameObject* t = tool.Get();
  std::vector<engine::Vec2> path{t ? t->Position() : RestWorld()};
  // The tool sits where the finger is; its tip sits off it by this much.
  engine::GameObject* working = tip.Get();
  // Taking this offset off each corner puts the tip on it: with the tip at (1, -0.5) from the
  // tool, corner (3, 2) sends the tool to (2, 2.5). Without a tip the tool itself goes to the
  // corners.
  const engine::Vec2 tipOffset = t && working ? working->Position() - t->Position() : engine::Vec2{};
  for (engine::Vec2 corner : Strokes()) path.push_back(corner - tipOffset);
  return path;
}

void RubHint::Update() {
  // The fingertip (the hand's own place) goes from beside the tool over the
  // surface, where the tool's tip will rub.
  const std::vector<engine::Vec2> corners = Strokes();
  // Legs count the strokes and the steps down between them: 3 rows make 6 corners and 5 legs. With
  // the default times one round takes 0.6 + 1 + 5 * 0.45 + 0.4 = 4.25 s.
  const float legs = static_cast<float>(corners.size() > 1 ? corners.size() - 1 : 0);
  const float clock = Advance(restSeconds + travelSeconds + legs * strokeSeconds + arriveSeconds);
  const engine::Vec2 rest = RestWorld();
  if (corners.empty()) {
    Object().SetPosition(rest);
    return;
  }
  auto ease = [](float t) { return engine::Evaluate(engine::Ease::InOutQuad, std::clamp(t, 0.f, 1.f)); };
  engine::Vec2 at = rest;
  // Negative while the hand still rests, so neither branch below applies and it stays at the rest
  // place.
  float c = clock - restSeconds;
  if (c >= 0 && c < travelSeconds) {
    at = rest + (corners[0] - rest) * ease(c / travelSeconds);
  } else if (c >= travelSeconds) {
    c -= travelSeconds;
    // A stroke time of 0 would divide by zero; taking the corner count as the leg puts the hand on
    // the last corner instead. Otherwise, 1 s into the strokes at 0.45 s each is leg 2, with 0.1 s
    // of it done.
    const std::size_t leg = strokeSeconds > 0 ? static_cast<std::size_t>(c / strokeSeconds) : corners.size();
    // Once the last leg is over, the hand waits on the final corner through arriveSeconds.
    if (leg + 1 >= corners.size()) {
      at = corners.back();
    } else {
      const float k = ease((c - static_cast<float>(leg) * strokeSeconds) / strokeSeconds);
      at = corners[leg] + (corners[leg + 1] - corners[leg]) * k;
    }
  }
  Object().SetPosition(at);
}

void RubHint::Reflect(engine::TypeBuilder<RubHint>& t) {
  t.Field("tool", &RubHint::tool);
  t.Field("surface", &RubHint::surface);
  t.Field("tip", &RubHint::tip);
  t.Field("area", &RubHint::area);
  t.Field("rows", &RubHint::rows);
  t.Field("restSeconds", &RubHint::restSeconds);
  t.Field("travelSeconds", &RubHint::travelSeconds);
  t.Field("strokeSeconds", &RubHint::strokeSeconds);
  t.Field("arriveSeconds", &RubHint::arriveSeconds);
}

}  // namespace game
