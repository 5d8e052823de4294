/*
 * Answers where a collider is: whether it contains a point, which box encloses it and which convex
 * pieces it is made of. The answers start from Shapes, which has the subclass's BuildShapes fill
 * in pieces with scale applied but not position or rotation, so OverlapPoint and Bounds handle
 * those two themselves. Enabling and disabling pass the collider to the physics system if there is
 * one.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// Box2D welds points closer than half its linear slop (0.005) and rejects
// polygons with no area; stay clear of both.
constexpr float kWeldDistance = 0.006f;
constexpr float kMinArea = 1e-5f;
constexpr float kMinRadius = 0.005f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

float SignedArea(const std::vector<Vec2>& p) {
  float a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a / 2;
}

// Relies on counter-clockwise points: a negative cross product puts the point to the right of an
// edge, so outside. A point on an edge counts as inside.
bool Contains(const ColliderShape& s, Vec2 q) {
  if (s.circle) return Vec2::Distance(q, s.center) <= s.radius;
  for (std::size_t i = 0; i < s.points.size(); ++i) {
    Vec2 a = s.points[i], b = s.points[(i + 1) % s.points.size()];
    if (Cross(b - a, q - a) < 0) return false;
  }
  return true;
}

}  // namespace

// A unit box scaled to (1, 0) shows the checks: its third corner falls on the second and is
// dropped, the fourth falls on the first and is popped, and two points make no piece.
void AddConvexPiece(std::vector<Vec2> points, std::vector<ColliderShape>& out) {
  std::vector<Vec2> kept;
  for (Vec2 p : points)
    if (kept.empty() || Vec2::Distance(p, kept.back()) > kWeldDistance) kept.push_back(p);
  while (kept.size() > 1 && Vec2::Distance(kept.front(), kept.back()) <= kWeldDistance) kept.pop_back();
  if (kept.size() < 3 || kept.size() > 8) return;
  float area = SignedArea(kept);
  if (std::abs(area) < kMinArea) return;
  if (area < 0) std::reverse(kept.begin(), kept.end());
  ColliderShape s;
  s.points = std::move(kept);
  out.push_back(std::move(s));
}

std::vector<ColliderShape> Collider2D::Shapes(Vec2 scale) const {
  std::vector<ColliderShape> out;
  BuildShapes(scale, out);
  std::erase_if(out, [](const ColliderShape& s) { return s.circle && s.radius < kMinRadius; });
  return out;
}

bool Collider2D::OverlapPoint(Vec2 world) const {
  if (!IsActiveAndEnabled() || Object().IsDestroyed()) return false;
  if (auto* rb = Object().GetComponent<Rigidbody2D>(); rb && rb->IsActiveAndEnabled() && !rb->simulated) return false;
  const GameObject& o = Object();
  // Undoes position, then rotation. Scale stays, because Shapes has already applied it to the
  // pieces.
  Vec2 local = Rotate(world - o.Position(), -o.Rotation());
  for (const auto& s : Shapes(o.LossyScale()))
    if (Contains(s, local)) return true;
  return false;
}

Rect Collider2D::Bounds() const {
  if (!IsActiveAndEnabled()) return {};
  const GameObject& o = Object();
  Vec2 origin = o.Position();
  float rotation = o.Rotation();
  bool any = false;
  Vec2 lo, hi;
  auto grow = [&](Vec2 p) {
    if (!any) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    any = true;
  };
  for (const auto& s : Shapes(o.LossyScale())) {
    if (s.circle) {
      Vec2 c = origin + Rotate(s.center, rotation);
      grow(c - Vec2{s.radius, s.radius});
      grow(c + Vec2{s.radius, s.radius});
    } else {
      for (Vec2 p : s.points) grow(origin + Rotate(p, rotation));
    }
  }
  // With no piece left, the zero-size box still sits at the object, so its centre is the object's
  // position.
  if (!any) return {origin.x, origin.y, 0, 0};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Collider2D::OnEnable() {
  if (auto* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->Attach(*this);
}

void Collider2D::OnDisable() {
  if (auto* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->Detach(*this);
}

}  // namespace engine
