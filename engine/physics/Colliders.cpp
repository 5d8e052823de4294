/*
 * Builds the convex pieces of each collider type from its fields, its offset and the object's
 * scale. Boxes and polygons go through AddConvexPiece, which drops degenerate pieces and fixes
 * winding; circles are pushed directly and left for Shapes to filter. A polygon stays whole if it
 * is convex and small enough, and is otherwise cut into triangles.
 */
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Compares the direction of successive turns. Points on a straight line give zero and are ignored;
// an L-shaped outline has one opposite turn and fails.
bool IsConvex(const std::vector<Vec2>& p) {
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    float c = Cross(p[(i + 1) % p.size()] - p[i], p[(i + 2) % p.size()] - p[(i + 1) % p.size()]);
    int s = c > 0 ? 1 : c < 0 ? -1 : 0;
    if (s != 0 && sign != 0 && s != sign) return false;
    if (s != 0) sign = s;
  }
  return true;
}

bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
  return Cross(b - a, q - a) >= 0 && Cross(c - b, q - b) >= 0 && Cross(a - c, q - c) >= 0;
}

// Ear clipping of a simple counter-clockwise outline. A self-crossing outline
// keeps the triangles found before it jams.
void Triangulate(std::vector<Vec2> p, std::vector<ColliderShape>& out) {
  // Each pass cuts off one corner that turns left and has no other point in its triangle, then
  // starts over because the neighbours have changed. An L of six points gives at most four
  // triangles.
  while (p.size() > 3) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      if (Cross(b - a, c - b) <= 0) continue;
      bool empty = true;
      for (std::size_t j = 0; j < p.size() && empty; ++j)
        if (p[j] != a && p[j] != b && p[j] != c && InTriangle(p[j], a, b, c)) empty = false;
      if (!empty) continue;
      AddConvexPiece({a, b, c}, out);
      p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) return;
  }
  AddConvexPiece(p, out);
}

}  // namespace

void BoxCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
  Vec2 c = Vec2::Scale(offset, scale);
  // Absolute values keep the corners counter-clockwise when the scale is negative: size 1 at scale
  // -2 gives a half width of 1.
  Vec2 h{std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
  AddConvexPiece({c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}}, out);
}

void CircleCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
  ColliderShape s;
  s.circle = true;
  s.center = Vec2::Scale(offset, scale);
  s.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
  out.push_back(s);
}

void PolygonCollider2D::BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const {
  if (points.size() < 3) return;
  std::vector<Vec2> p;
  for (Vec2 v : points) p.push_back(Vec2::Scale(offset + v, scale));
  float area = 0;
  for (std::size_t i = 0; i < p.size(); ++i) area += Cross(p[i], p[(i + 1) % p.size()]);
  // A scale such as (-1, 1) mirrors the outline and flips its winding, and Triangulate finds
  // corners only on a counter-clockwise one.
  if (area < 0) std::reverse(p.begin(), p.end());
  if (p.size() <= 8 && IsConvex(p)) AddConvexPiece(p, out);
  else Triangulate(std::move(p), out);
}

void BoxCollider2D::Reflect(TypeBuilder<BoxCollider2D>& t) {
  ReflectCollider(t);
  t.Field("size", &BoxCollider2D::size);
}

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) {
  ReflectCollider(t);
  t.Field("radius", &CircleCollider2D::radius);
}

void PolygonCollider2D::Reflect(TypeBuilder<PolygonCollider2D>& t) {
  ReflectCollider(t);
  t.Field("points", &PolygonCollider2D::points);
}

}  // namespace engine
