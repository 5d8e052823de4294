/*
 * Passes motion between a component and its Box2D body, which PhysicsWorld looks after through
 * Attach and Detach. The velocity setters store the value and also hand it to the body if there is
 * one; the getters ask the body first and fall back on the stored value.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Degrees per radian, since Box2D turns in radians: a body at 2 rad/s reads as about 114.6.
constexpr float kDegrees = 180.f / 3.14159265358979f;
}

Vec2 Rigidbody2D::Velocity() const {
  if (!body) return pendingVelocity;
  b2Vec2 v = body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  pendingVelocity = velocity;
  if (body) {
    body->SetLinearVelocity({velocity.x, velocity.y});
    body->SetAwake(true);
  }
}

float Rigidbody2D::AngularVelocity() const { return body ? body->GetAngularVelocity() * kDegrees : pendingAngularVelocity; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity = degreesPerSecond;
  if (body) {
    body->SetAngularVelocity(degreesPerSecond / kDegrees);
    body->SetAwake(true);
  }
}

void Rigidbody2D::AddForce(Vec2 force) {
  // Without a body the push is dropped, not kept for later as a velocity is.
  if (body) body->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::OnEnable() {
  if (auto* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->Attach(*this);
}

void Rigidbody2D::OnDisable() {
  if (auto* physics = GetWorld().GetSystem<PhysicsWorld>()) physics->Detach(*this);
}

void Rigidbody2D::Reflect(TypeBuilder<Rigidbody2D>& t) {
  t.Field("bodyType", &Rigidbody2D::bodyType);
  t.Field("gravityScale", &Rigidbody2D::gravityScale);
  t.Field("simulated", &Rigidbody2D::simulated);
  t.Field("freezeRotation", &Rigidbody2D::freezeRotation);
}

}  // namespace engine
