#pragma once
// Rigidbody2D: a rigid body that moves its object's colliders as one (dynamic, kinematic or static).
//
// A rigid body: the object's colliders move as one body under gravity (dynamic),
// by velocity only (kinematic), or not at all (static). The fields are read
// every fixed step, so a script may change them at any time (gravityScale 0
// stops a fall from gaining speed; set the velocity to zero to halt it).
//
// A dynamic or kinematic body writes its position and rotation back to its
// object after each step; moving the object by code teleports the body.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

class b2Body;

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float gravityScale = 1;
  bool simulated = true;  // false: no motion, no contacts, no point hits
  bool freezeRotation = false;

  // World units per second. Before the body exists the value waits for it.
  Vec2 Velocity() const;
  void SetVelocity(Vec2 velocity);
  // Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  // A push in world units per second squared times mass, for the next step.
  void AddForce(Vec2 force);

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(TypeBuilder<Rigidbody2D>& t);

 private:
  friend class PhysicsWorld;
  bool attached = false;
  b2Body* body = nullptr;
  Vec2 pendingVelocity;
  float pendingAngularVelocity = 0;
};

}  // namespace engine
