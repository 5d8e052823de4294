#pragma once
// Collider2D: a 2D touch area and contact shape that follows its object.
//
// A 2D collider: a touch area and a contact shape, sized in world units and
// following its object's position, lossy scale and rotation. The shape is
// re-read from the object every fixed step and at every point test, so moving,
// scaling or turning the object (by code, tweens or animation) moves the
// collider; nothing needs to be told.
//
// Switched off (component disabled, object inactive, destroyed) it contains no
// point and touches nothing; its trigger contacts end with an exit at once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

class b2Fixture;

namespace engine {

// One convex piece in the frame of the collider's object (origin at the object's
// position, axes turned with its rotation), the object's scale already applied.
struct ColliderShape {
  bool circle = false;
  Vec2 center;               // circles
  float radius = 0;          // circles
  std::vector<Vec2> points;  // convex polygons, counter-clockwise, 3 to 8 points
  bool operator==(const ColliderShape&) const = default;
};

class Collider2D : public Component {
 public:
  Vec2 offset;             // in the object's local units (scaled with it)
  bool isTrigger = false;  // reports contacts and never pushes rigid bodies

  // Exact test against the object's current transform; false when switched off.
  bool OverlapPoint(Vec2 world) const;
  // World-space bounding box of the current shape (empty rect when switched off).
  Rect Bounds() const;
  // The convex pieces for the given lossy scale. A piece thinner than Box2D can
  // hold (a collider scaled to nothing) is left out: it contains nothing.
  std::vector<ColliderShape> Shapes(Vec2 scale) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  virtual void BuildShapes(Vec2 scale, std::vector<ColliderShape>& out) const = 0;
  template <class C> static void ReflectCollider(TypeBuilder<C>& t) {
    t.Field("offset", static_cast<Vec2 C::*>(&C::offset));
    t.Field("isTrigger", static_cast<bool C::*>(&C::isTrigger));
  }

 private:
  friend class PhysicsWorld;
  bool attached = false;
  std::vector<b2Fixture*> fixtures;
  std::vector<ColliderShape> builtShapes;
};

// Adds a convex polygon (any winding) as one piece, unless it is degenerate.
void AddConvexPiece(std::vector<Vec2> points, std::vector<ColliderShape>& out);

}  // namespace engine
