#include "game/interaction/RubHint.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"

namespace game {

void RubHint::Awake() { restLocal = Object().LocalPosition(); }

void RubHint::OnDisable() {
  Object().SetLocalPosition(restLocal);
  clock = 0;
}

engine::Vec2 RubHint::RestWorld() const {
  engine::GameObject* parent = Object().Parent();
  return parent ? parent->TransformPoint(restLocal) : restLocal;
}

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
        const engine::Vec2 pivotShift{(0.5f - sprite->pivot.x) * size.x, (0.5f - sprite->pivot.y) * size.y};
        return {centre.x + pivotShift.x - size.x / 2, centre.y + pivotShift.y - size.y / 2, size.x, size.y};
      }
    }
  }
  return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

std::vector<engine::Vec2> RubHint::RubPath() const {
  engine::GameObject* t = tool.Get();
  const engine::Vec2 start = t ? t->Position() : RestWorld();
  std::vector<engine::Vec2> path{start};
  const engine::Rect box = SurfaceArea();
  if (!surface.Get() || box.w <= 0 || box.h <= 0) return path;
  // The tool sits where the finger is; its tip sits off it by this much.
  engine::GameObject* working = tip.Get();
  const engine::Vec2 tipOffset = t && working ? working->Position() - t->Position() : engine::Vec2{};
  const int n = std::max(rows, 1);
  const float rowHeight = box.h / static_cast<float>(n);
  for (int i = 0; i < n; ++i) {
    const float y = box.y + box.h - rowHeight * (static_cast<float>(i) + 0.5f);
    const bool leftToRight = i % 2 == 0;
    const float from = leftToRight ? box.x : box.x + box.w, to = leftToRight ? box.x + box.w : box.x;
    path.push_back(engine::Vec2{from, y} - tipOffset);
    path.push_back(engine::Vec2{to, y} - tipOffset);
  }
  return path;
}

void RubHint::Update() {
  const std::vector<engine::Vec2> path = RubPath();
  // The hand keeps its place beside the tool, as if it held it.
  engine::GameObject* t = tool.Get();
  const engine::Vec2 beside = t ? RestWorld() - t->Position() : engine::Vec2{};
  const float strokes = static_cast<float>(path.size() > 2 ? path.size() - 2 : 0);
  const float trip = restSeconds + travelSeconds + strokes * strokeSeconds + arriveSeconds;
  clock += GetWorld().Time().deltaTime;
  if (trip > 0 && clock >= trip) clock = std::fmod(clock, trip);
  if (path.size() < 2) {
    Object().SetPosition(RestWorld());
    return;
  }
  engine::Vec2 at;
  float c = clock - restSeconds;
  if (c < 0) {
    at = path[0];
  } else if (c < travelSeconds) {
    at = path[0] + (path[1] - path[0]) * engine::Evaluate(engine::Ease::InOutQuad, c / travelSeconds);
  } else {
    c -= travelSeconds;
    const std::size_t leg = strokeSeconds > 0 ? static_cast<std::size_t>(c / strokeSeconds) : path.size();
    if (leg + 2 >= path.size()) {
      at = path.back();
    } else {
      const float k = engine::Evaluate(engine::Ease::InOutQuad, (c - static_cast<float>(leg) * strokeSeconds) / strokeSeconds);
      at = path[leg + 1] + (path[leg + 2] - path[leg + 1]) * k;
    }
  }
  Object().SetPosition(at + beside);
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
