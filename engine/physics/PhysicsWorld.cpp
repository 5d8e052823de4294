/*
 * Keeps one Box2D body for each object with an attached collider or rigid body, and turns overlaps
 * with triggers into enter, stay and exit messages. Components join and leave through Attach and
 * Detach. A fixed step copies object state into the bodies, steps Box2D, writes moving bodies back
 * to their objects, and compares the touching pairs with the stored set before it calls handlers.
 * Handlers may detach colliders meanwhile, so pair events carry ids that are looked up again. The
 * maps hold plain pointers, so a component must be detached before it is freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"

namespace engine {
namespace {

// Objects hold degrees and Box2D radians: 90 times this is about 1.571, and dividing goes back.
constexpr float kRadians = 3.14159265358979f / 180.f;

// Colliders need a body to carry their fixtures even without a working rigid body, so the fallback
// is static. The simulated flag is applied separately, in SyncBody.
b2BodyType BodyTypeOf(const Rigidbody2D* rb) {
  if (!rb || !rb->IsActiveAndEnabled()) return b2_staticBody;
  switch (rb->bodyType) {
    case RigidbodyType2D::Dynamic: return b2_dynamicBody;
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: break;
  }
  return b2_staticBody;
}

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

}  // namespace

// Triggers are found by our own pair test, so Box2D never needs sensor
// contacts; solid colliders still collide with each other as usual.
class PhysicsContactFilter : public b2ContactFilter {
 public:
  // The base call keeps Box2D's own group and category rules for two solid fixtures.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return !a->IsSensor() && !b->IsSensor() && b2ContactFilter::ShouldCollide(a, b);
  }
};

PhysicsWorld::PhysicsWorld(World& world)
    : world(world), b2(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})),
      filter(std::make_unique<PhysicsContactFilter>()) {
  // Box2D stores only a raw pointer to the filter, so this class has to own it.
  b2->SetContactFilter(filter.get());
  // Few bodies, and a sleeping one would miss a gravity change or a floor taken away.
  b2->SetAllowSleeping(false);
}

// Fixtures and bodies are freed with the Box2D world. A component that outlives the system must
// not keep pointers to them, and with its mark cleared a later Detach returns at once.
PhysicsWorld::~PhysicsWorld() {
  for (auto& [id, c] : colliders) {
    c->attached = false;
    c->fixtures.clear();
  }
  for (auto& [id, b] : bodies)
    if (b.rigidbody) {
      b.rigidbody->attached = false;
      b.rigidbody->body = nullptr;
    }
}

// ---------------------------------------------------------------- bodies

PhysicsWorld::Body& PhysicsWorld::BodyOf(GameObject& object) {
  // An object's colliders and its rigid body share one entry. A new body starts at the object's
  // transform, and recording that as written keeps the first SyncBody from moving it again.
  auto it = bodies.find(object.Id());
  if (it != bodies.end()) return it->second;
  Body& b = bodies[object.Id()];
  b2BodyDef def;
  def.type = b2_staticBody;
  Vec2 p = object.Position();
  def.position = {p.x, p.y};
  def.angle = object.Rotation() * kRadians;
  b.body = b2->CreateBody(&def);
  b.writtenPosition = p;
  b.writtenRotation = object.Rotation();
  return b;
}

// The body goes only when no collider and no rigid body is left, so taking the last collider off a
// rigid body does not lose its motion.
void PhysicsWorld::ReleaseIfEmpty(ObjectId object) {
  auto it = bodies.find(object);
  if (it == bodies.end() || !it->second.colliders.empty() || it->second.rigidbody) return;
  b2->DestroyBody(it->second.body);
  bodies.erase(it);
}

// The shape record is cleared with the fixtures, because SyncBody compares it to decide whether
// they are current.
void PhysicsWorld::DestroyFixtures(Body& body, Collider2D& collider) {
  for (auto* f : collider.fixtures) body.body->DestroyFixture(f);
  collider.fixtures.clear();
  collider.builtShapes.clear();
}

void PhysicsWorld::RebuildFixtures(Body& body, Collider2D& collider, const std::vector<ColliderShape>& shapes) {
  DestroyFixtures(body, collider);
  for (const auto& s : shapes) {
    // CreateFixture copies the shape it is given, so these locals need to last only for one turn
    // of the loop.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2FixtureDef def;
    if (s.circle) {
      circle.m_p = {s.center.x, s.center.y};
      circle.m_radius = s.radius;
      def.shape = &circle;
    } else {
      // AddConvexPiece passes 3 to 8 points, and Box2D's limit is 8, so the array is large enough.
      b2Vec2 v[b2_maxPolygonVertices];
      for (std::size_t i = 0; i < s.points.size(); ++i) v[i] = {s.points[i].x, s.points[i].y};
      polygon.Set(v, static_cast<int32>(s.points.size()));
      def.shape = &polygon;
    }
    // At density 1 a dynamic body's mass is its collider area: a 2 by 1 box has mass 2.
    def.density = 1;
    def.friction = 0.4f;
    def.isSensor = collider.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    collider.fixtures.push_back(body.body->CreateFixture(&def));
  }
  collider.builtShapes = shapes;
}

// Values are compared before they are set, because a change has side effects in Box2D: SetType
// drops the body's contacts, and SetFixedRotation stops its spin.
void PhysicsWorld::SyncBody(GameObject& object, Body& b) {
  Rigidbody2D* rb = b.rigidbody;
  b2BodyType type = BodyTypeOf(rb);
  if (b.body->GetType() != type) b.body->SetType(type);
  if (rb) {
    if (b.body->GetGravityScale() != rb->gravityScale) b.body->SetGravityScale(rb->gravityScale);
    if (b.body->IsFixedRotation() != rb->freezeRotation) b.body->SetFixedRotation(rb->freezeRotation);
    // A disabled body leaves the broad phase, so an object that is not simulated finds no pairs,
    // and those it had end at the next step.
    if (b.body->IsEnabled() != rb->simulated) b.body->SetEnabled(rb->simulated);
  } else if (!b.body->IsEnabled()) {
    b.body->SetEnabled(true);
  }
  Vec2 p = object.Position();
  float r = object.Rotation();
  // Only a move made outside the physics step differs from the written transform. A body that
  // falls from y 5 to 4.996 is written back as 4.996 and left alone next time; if game code then
  // sets y to 8, the body is moved there and keeps its velocity.
  if (p != b.writtenPosition || r != b.writtenRotation) {
    b.body->SetTransform({p.x, p.y}, r * kRadians);
    b.writtenPosition = p;
    b.writtenRotation = r;
  }
  Vec2 scale = object.LossyScale();
  for (auto* c : b.colliders) {
    auto shapes = c->Shapes(scale);
    // Scale is part of the shapes, so a new size, offset or scale shows up here, while moving or
    // turning the object does not. The count check also rebuilds when fixtures were cleared but
    // the shape record was not, as the destructor does.
    if (shapes != c->builtShapes || c->fixtures.size() != shapes.size()) RebuildFixtures(b, *c, shapes);
    for (auto* f : c->fixtures)
      if (f->IsSensor() != c->isTrigger) {
        f->SetSensor(c->isTrigger);
        // Makes Box2D ask the contact filter again, so a trigger turned solid begins to collide
        // with what it already overlaps.
        f->Refilter();
      }
  }
}

// Syncing at once gives the collider its fixtures before the next step. Its first enter comes from
// FixedStep, not from here.
void PhysicsWorld::Attach(Collider2D& collider) {
  if (collider.attached) return;
  collider.attached = true;
  colliders[collider.Id()] = &collider;
  Body& b = BodyOf(collider.Object());
  b.colliders.push_back(&collider);
  SyncBody(collider.Object(), b);
}

void PhysicsWorld::Detach(Collider2D& collider) {
  if (!collider.attached) return;
  collider.attached = false;
  std::vector<std::pair<PairKey, Pair>> ended;
  // The pairs leave the stored set before a handler runs, so a Detach nested in a handler cannot
  // send the same exits again.
  for (auto it = pairs.begin(); it != pairs.end();) {
    if (it->first.first == collider.Id() || it->first.second == collider.Id()) {
      ended.push_back(*it);
      it = pairs.erase(it);
    } else {
      ++it;
    }
  }
  if (auto it = bodies.find(collider.Object().Id()); it != bodies.end()) {
    DestroyFixtures(it->second, collider);
    std::erase(it->second.colliders, &collider);
    ReleaseIfEmpty(collider.Object().Id());
  }
  // Exits go out last, with our own books in order: a handler may switch more
  // colliders off.
  for (auto& [key, pair] : ended) {
    // Keys hold the lower id first. For collider 7 and key (4, 7), selfLow is false, the other
    // collider is 4, and notifiedLow tells whether 4 had its enter and so is owed an exit.
    bool selfLow = key.first == collider.Id();
    Collider2D* other = Attached(selfLow ? key.second : key.first);
    if (!other) continue;
    if (selfLow ? pair.notifiedHigh : pair.notifiedLow) Notify(Contact::Exit, *other, collider);
    if (selfLow ? pair.notifiedLow : pair.notifiedHigh) Notify(Contact::Exit, collider, *other);
  }
  colliders.erase(collider.Id());
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
  if (rigidbody.attached) return;
  Body& b = BodyOf(rigidbody.Object());
  if (b.rigidbody) return;  // one body per object; a second Rigidbody2D is ignored
  rigidbody.attached = true;
  // The link is set before SyncBody, which reads the body type from it. Velocities come after,
  // because Box2D ignores a velocity set on a static body.
  b.rigidbody = &rigidbody;
  rigidbody.body = b.body;
  SyncBody(rigidbody.Object(), b);
  b.body->SetLinearVelocity({rigidbody.pendingVelocity.x, rigidbody.pendingVelocity.y});
  b.body->SetAngularVelocity(rigidbody.pendingAngularVelocity * kRadians);
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
  if (!rigidbody.attached) return;
  rigidbody.attached = false;
  // Velocities are read while the body is still linked, and the next Attach puts them on the body
  // it gets.
  rigidbody.pendingVelocity = rigidbody.Velocity();
  rigidbody.pendingAngularVelocity = rigidbody.AngularVelocity();
  rigidbody.body = nullptr;
  auto it = bodies.find(rigidbody.Object().Id());
  if (it == bodies.end()) return;
  it->second.rigidbody = nullptr;
  // Colliders that remain on the object carry on as a static, enabled body without waiting for the
  // next sync.
  it->second.body->SetType(b2_staticBody);
  it->second.body->SetEnabled(true);
  ReleaseIfEmpty(rigidbody.Object().Id());
}

Collider2D* PhysicsWorld::Attached(ObjectId id) const {
  auto it = colliders.find(id);
  return it == colliders.end() ? nullptr : it->second;
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::FixedStep(float dt) {
  // Objects may have moved or changed since the last step, so the bodies are brought up to date
  // before Box2D steps.
  for (auto& [id, b] : bodies)
    if (GameObject* o = world.Find(id)) SyncBody(*o, b);
  b2->Step(dt, 8, 3);
  for (auto& [id, b] : bodies) {
    if (b.body->GetType() == b2_staticBody || !b.body->IsEnabled()) continue;
    GameObject* o = world.Find(id);
    if (!o) continue;
    b2Vec2 p = b.body->GetPosition();
    o->SetPosition({p.x, p.y});
    if (!b.body->IsFixedRotation()) o->SetRotation(b.body->GetAngle() / kRadians);
    // Read back from the object rather than copied from the body, so that rounding on the way
    // through the object does not look like an outside move in the next SyncBody.
    b.writtenPosition = o->Position();
    b.writtenRotation = o->Rotation();
  }

  std::map<PairKey, Pair> now;
  FindPairs(now);
  std::vector<std::pair<Contact, PairKey>> events;
  std::vector<std::pair<PairKey, Pair>> exits;
  for (auto& [key, pair] : pairs)
    if (!now.count(key)) exits.push_back({key, pair});
  for (auto& [key, pair] : now) {
    auto old = pairs.find(key);
    if (old != pairs.end()) {
      // Carries over which sides had their enter; a fresh pair starts with both flags false.
      pair = old->second;
      events.push_back({Contact::Stay, key});
    } else {
      events.push_back({Contact::Enter, key});
    }
  }
  // Stored before the handlers run, so that TouchingTriggers shows this step's pairs and Detach
  // can end them.
  pairs = std::move(now);

  for (auto& [key, pair] : exits) {
    Collider2D* lo = Attached(key.first);
    Collider2D* hi = Attached(key.second);
    if (!lo || !hi) continue;
    if (pair.notifiedLow) Notify(Contact::Exit, *lo, *hi);
    if (pair.notifiedHigh) Notify(Contact::Exit, *hi, *lo);
  }
  // Each side is looked up again before its call: an earlier handler may have
  // ended the pair (switched a collider off, destroyed an object).
  for (auto& [kind, key] : events) {
    for (bool low : {true, false}) {
      auto it = pairs.find(key);
      if (it == pairs.end()) break;
      Collider2D* self = Attached(low ? key.first : key.second);
      Collider2D* other = Attached(low ? key.second : key.first);
      if (!self || !other || self->IsDestroyed() || other->IsDestroyed()) break;
      bool& notified = low ? it->second.notifiedLow : it->second.notifiedHigh;
      // Marked before the call, so that a Detach inside the handler knows this side is owed an
      // exit. If the low side's enter handler switches the high collider off, the low side gets
      // its exit at once, the pair is gone, and the high side hears nothing.
      if (kind == Contact::Enter) notified = true;
      else if (!notified) continue;
      Notify(kind, *self, *other);
    }
  }
}

// The search starts from triggers, so a pair of two solid colliders is not recorded.
void PhysicsWorld::FindPairs(std::map<PairKey, Pair>& out) const {
  struct Query : b2QueryCallback {
    std::vector<b2Fixture*> found;
    bool ReportFixture(b2Fixture* f) override {
      found.push_back(f);
      return true;
    }
  };
  for (auto& [id, b] : bodies) {
    if (!b.body->IsEnabled()) continue;
    for (auto* c : b.colliders) {
      if (!c->isTrigger || c->IsDestroyed()) continue;
      for (auto* f : c->fixtures) {
        Query q;
        b2->QueryAABB(&q, f->GetAABB(0));
        for (auto* g : q.found) {
          Collider2D* d = ColliderOf(g);
          if (!d || d == c || g->GetBody() == b.body || d->IsDestroyed()) continue;
          // Ordering the ids gives two triggers the same key from either side, and several
          // fixtures of one collider also share it, so a known pair skips the exact test.
          PairKey key{std::min(c->Id(), d->Id()), std::max(c->Id(), d->Id())};
          if (out.count(key)) continue;
          // The broad phase compares enlarged boxes, so it also reports shapes that are merely
          // near each other.
          if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, b.body->GetTransform(), g->GetBody()->GetTransform()))
            out[key] = {};
        }
      }
    }
  }
}

void PhysicsWorld::Notify(Contact kind, Collider2D& self, Collider2D& other) {
  GameObject& o = self.Object();
  // The count is taken first, so components added by a handler do not get this message. Access by
  // index survives a reallocation of the list, and the second bound covers a list that shrinks.
  std::size_t n = o.Components().size();
  for (std::size_t i = 0; i < n && i < o.Components().size(); ++i) {
    Component* c = o.Components()[i].get();
    if (c->IsDestroyed()) continue;
    switch (kind) {
      case Contact::Enter: c->OnTriggerEnter2D(other); break;
      case Contact::Stay: c->OnTriggerStay2D(other); break;
      case Contact::Exit: c->OnTriggerExit2D(other); break;
    }
  }
}

// ---------------------------------------------------------------- queries

std::vector<Collider2D*> PhysicsWorld::OverlapPoint(Vec2 point) const {
  // Asks the colliders themselves, not Box2D, so an object moved since the last step is tested
  // where it is now.
  std::vector<std::pair<DrawOrder, Collider2D*>> hits;
  for (auto& [id, c] : colliders)
    if (c->OverlapPoint(point)) hits.push_back({DrawOrderOf(c->Object()), c});
  // The map has no useful order, so the sort decides it: the layer counts before the order within
  // it, and (1, 0) comes ahead of (0, 5).
  std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second->Serial() > b.second->Serial();
  });
  std::vector<Collider2D*> out;
  for (auto& [order, c] : hits) out.push_back(c);
  return out;
}

std::vector<Collider2D*> PhysicsWorld::TouchingTriggers(const Collider2D& collider) const {
  std::vector<Collider2D*> out;
  for (auto& [key, pair] : pairs) {
    // A pair without this collider yields the empty id, which is skipped.
    ObjectId other = key.first == collider.Id() ? key.second : key.second == collider.Id() ? key.first : ObjectId{};
    if (auto* c = other ? Attached(other) : nullptr) out.push_back(c);
  }
  return out;
}

// ---------------------------------------------------------------- setup

void RegisterPhysicsTypes() {
  RegisterEnum<RigidbodyType2D>(
      {{"Dynamic", RigidbodyType2D::Dynamic}, {"Kinematic", RigidbodyType2D::Kinematic}, {"Static", RigidbodyType2D::Static}});
  Registry::Register<BoxCollider2D>("BoxCollider2D");
  Registry::Register<CircleCollider2D>("CircleCollider2D");
  Registry::Register<PolygonCollider2D>("PolygonCollider2D");
  Registry::Register<Rigidbody2D>("Rigidbody2D");
}

// Components enabled before the system existed found nothing to attach to, so they are picked up
// here. A second call returns the existing system unchanged.
PhysicsWorld* InstallPhysics(World& world) {
  if (auto* existing = world.GetSystem<PhysicsWorld>()) return existing;
  auto* physics = world.AddSystem<PhysicsWorld>(world);
  for (auto* rb : world.FindComponentsOfType<Rigidbody2D>())
    if (rb->IsActiveAndEnabled()) physics->Attach(*rb);
  for (auto* c : world.FindComponentsOfType<Collider2D>())
    if (c->IsActiveAndEnabled()) physics->Attach(*c);
  return physics;
}

}  // namespace engine
