#pragma once
// The collider shapes: box, circle and polygon.
// Sizes are in world units at scale 1; `offset` moves the shape from the
// object's position (both scale with the object).
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  static void Reflect(TypeBuilder<BoxCollider2D>& t);

 protected:
  void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;
};

// The radius scales with the larger of the object's two scale factors.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  static void Reflect(TypeBuilder<CircleCollider2D>& t);

 protected:
  void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;
};

// One closed outline, any winding, convex or not (a concave outline is cut into
// triangles). Fewer than three points make no shape.
class PolygonCollider2D : public Collider2D {
 public:
  std::vector<Vec2> points;
  static void Reflect(TypeBuilder<PolygonCollider2D>& t);

 protected:
  void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
