#pragma once
// PhysicsWorld: the physics system, Box2D 2.4 bodies stepped in the world's fixed steps.
//
// The physics system: Box2D 2.4 bodies for every object with colliders or a
// rigid body, stepped in the world's fixed steps (0.02 s of scaled time; at time
// scale 0 nothing steps), trigger contacts and point tests.
//
// Bodies: an object with a Rigidbody2D gets the body type it asks for. Every
// other object with colliders gets a static body that the engine moves to the
// object's transform before each step: a solid floor for dynamic bodies, and
// nothing the game has to choose.
//
// Triggers do not depend on body types or sleep at all: after each step every
// enabled trigger collider is tested against every other enabled collider
// (broad phase, then the exact shape test), and the set of touching pairs is
// compared with the last step's. A pair of which at least one is a trigger gets
// OnTriggerEnter2D on its first step, OnTriggerStay2D on each later step and
// OnTriggerExit2D when it parts, whatever bodies the two have, whether they are
// moved by transform, asleep or static. Colliders of one object never pair.
// Switching a collider off (or its object, or destroying it) ends its pairs
// with an exit at once, sent to the components still alive on either side.
// Each callback goes to every component of the collider's object (switched-off
// components too, as messages by name do), with the other collider.
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/DrawOrder.h"
#include "engine/physics/Rigidbody2D.h"

class b2World;
class b2Body;

namespace engine {

class PhysicsContactFilter;

class PhysicsWorld : public System {
 public:
  static constexpr Vec2 gravity{0, -9.81f};

  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  // Enabled colliders containing the point, front-most first (DrawOrder.h).
  std::vector<Collider2D*> OverlapPoint(Vec2 world) const;
  // Colliders touching `collider` in the last step's trigger pairs.
  std::vector<Collider2D*> TouchingTriggers(const Collider2D& collider) const;
  std::size_t BodyCount() const { return bodies.size(); }

  void FixedStep(float dt) override;

  // For the components' enable and disable hooks.
  void Attach(Collider2D& collider);
  void Detach(Collider2D& collider);
  void Attach(Rigidbody2D& rigidbody);
  void Detach(Rigidbody2D& rigidbody);

 private:
  struct Body {
    b2Body* body = nullptr;
    std::vector<Collider2D*> colliders;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 writtenPosition;
    float writtenRotation = 0;
  };
  struct Pair {
    bool notifiedLow = false, notifiedHigh = false;  // got its enter (by id order)
  };
  using PairKey = std::pair<ObjectId, ObjectId>;  // collider ids, low first

  Body& BodyOf(GameObject& object);
  void ReleaseIfEmpty(ObjectId object);
  void SyncBody(GameObject& object, Body& body);
  void RebuildFixtures(Body& body, Collider2D& collider, const std::vector<ColliderShape>& shapes);
  void DestroyFixtures(Body& body, Collider2D& collider);
  void FindPairs(std::map<PairKey, Pair>& out) const;
  enum class Contact { Enter, Stay, Exit };
  void Notify(Contact kind, Collider2D& self, Collider2D& other);
  Collider2D* Attached(ObjectId id) const;

  World& world;
  std::unique_ptr<b2World> b2;
  std::unique_ptr<PhysicsContactFilter> filter;
  std::unordered_map<ObjectId, Body> bodies;         // by object id
  std::unordered_map<ObjectId, Collider2D*> colliders;  // attached, by component id
  std::map<PairKey, Pair> pairs;
};

void RegisterPhysicsTypes();
// Adds the physics system (once) and attaches colliders and bodies already there.
PhysicsWorld* InstallPhysics(World& world);

}  // namespace engine
