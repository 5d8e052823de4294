/*
 * Animates object properties by stepping a list of records in LateUpdate. The Tween functions add
 * a record to the current world's TweenSystem and return a handle holding just its id; handle
 * calls look that id up again, so they do nothing once the tween has ended. Ending a tween only
 * sets its dead flag, and the sweep at the end of LateUpdate frees the record, which lets
 * callbacks add or kill tweens in mid-pass.
 */
#include "engine/tween/Tween.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

enum class TweenProperty { LocalPosition, Position, Scale, Rotation, Float, Delay };

struct TweenData {
  TweenId id;
  ObjectId object;
  ObjectId link;
  TweenProperty property;
  Vec2 to;
  Vec2 from;
  float duration;
  float delay = 0;
  float elapsed = 0;
  bool started = false;
  bool relative = false;
  bool dead = false;
  Ease ease = Ease::OutQuad;
  std::function<float()> get;
  std::function<void(float)> set;
  std::function<void()> onComplete;
};

// tweens owns the records and byId points into them, so both must change together. Heap records
// keep their address when the vector grows. Ids start at 1, leaving 0 for an empty handle.
struct TweenSystem::State {
  std::vector<std::unique_ptr<TweenData>> tweens;
  std::unordered_map<TweenId, TweenData*> byId;
  TweenId nextId = 1;
};

namespace {
TweenSystem* Current() {
  World* w = World::Current();
  return w ? w->GetSystem<TweenSystem>() : nullptr;
}

// A dead record can stay in the map until the sweep, so it is treated as missing.
TweenData* Lookup(TweenId id) {
  TweenSystem* s = Current();
  if (!s) return nullptr;
  auto it = s->state.byId.find(id);
  return it == s->state.byId.end() || it->second->dead ? nullptr : it->second;
}

TweenHandle Add(GameObject& object, TweenProperty property, Vec2 to, float duration) {
  TweenSystem* s = Current();
  if (!s) return {};
  auto t = std::make_unique<TweenData>();
  t->id = s->state.nextId++;
  t->object = object.Id();
  t->property = property;
  t->to = to;
  t->duration = duration;
  TweenId id = t->id;
  s->state.byId[id] = t.get();
  s->state.tweens.push_back(std::move(t));
  return TweenHandle(id);
}

// Single-number properties travel in x, with y left at 0; Apply takes them from x again.
Vec2 Read(const TweenData& t, const GameObject& o) {
  switch (t.property) {
    case TweenProperty::LocalPosition: return o.LocalPosition();
    case TweenProperty::Position: return o.Position();
    case TweenProperty::Scale: return o.LocalScale();
    case TweenProperty::Rotation: return {o.LocalRotation(), 0};
    case TweenProperty::Float: return {t.get ? t.get() : 0.f, 0};
    case TweenProperty::Delay: return {};
  }
  return {};
}

void Apply(const TweenData& t, GameObject& o, Vec2 v) {
  switch (t.property) {
    case TweenProperty::LocalPosition: o.SetLocalPosition(v); break;
    case TweenProperty::Position: o.SetPosition(v); break;
    case TweenProperty::Scale: o.SetLocalScale(v); break;
    case TweenProperty::Rotation: o.SetLocalRotation(v.x); break;
    case TweenProperty::Float: if (t.set) t.set(v.x); break;
    case TweenProperty::Delay: break;
  }
}
}  // namespace

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (auto* t = Lookup(id)) t->ease = ease;
  return *this;
}
TweenHandle& TweenHandle::SetRelative(bool relative) {
  if (auto* t = Lookup(id)) t->relative = relative;
  return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
  if (auto* t = Lookup(id)) t->delay = seconds;
  return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
  if (auto* t = Lookup(id)) t->onComplete = std::move(callback);
  return *this;
}
TweenHandle& TweenHandle::SetLink(const GameObject& other) {
  if (auto* t = Lookup(id)) t->link = other.Id();
  return *this;
}
bool TweenHandle::IsActive() const { return Lookup(id) != nullptr; }

void TweenHandle::Kill(bool complete) {
  TweenData* t = Lookup(id);
  if (!t) return;
  // Marked first, so a callback that asks about or kills this tween finds it already ended.
  t->dead = true;
  if (!complete) return;
  if (GameObject* o = FindObjectById(t->object)) {
    if (!t->started) t->from = Read(*t, *o);
    Apply(*t, *o, t->relative ? t->from + t->to : t->to);
  }
  if (t->onComplete) {
    auto cb = std::move(t->onComplete);
    cb();
  }
}

namespace Tween {
TweenHandle MoveLocal(GameObject& o, Vec2 to, float d) { return Add(o, TweenProperty::LocalPosition, to, d); }
TweenHandle Move(GameObject& o, Vec2 to, float d) { return Add(o, TweenProperty::Position, to, d); }
TweenHandle Scale(GameObject& o, Vec2 to, float d) { return Add(o, TweenProperty::Scale, to, d); }
TweenHandle Rotate(GameObject& o, float to, float d) { return Add(o, TweenProperty::Rotation, {to, 0}, d); }
TweenHandle Delay(GameObject& o, float d) { return Add(o, TweenProperty::Delay, {}, d); }
TweenHandle Float(GameObject& owner, std::function<float()> get, std::function<void(float)> set, float to, float d) {
  TweenHandle h = Add(owner, TweenProperty::Float, {to, 0}, d);
  // Attached after Add, which is in time because the start value is read in a later update. With
  // no system the lookup fails and both functions are dropped.
  if (auto* t = Lookup(h.Id())) {
    t->get = std::move(get);
    t->set = std::move(set);
  }
  return h;
}
void KillAll(const GameObject& object) {
  if (TweenSystem* s = Current())
    for (auto& t : s->state.tweens)
      if (t->object == object.Id()) t->dead = true;
}
int ActiveCount() {
  int n = 0;
  if (TweenSystem* s = Current())
    for (auto& t : s->state.tweens) n += t->dead ? 0 : 1;
  return n;
}
}  // namespace Tween

TweenSystem::TweenSystem() : state(*new State) {}
TweenSystem::~TweenSystem() { delete &state; }

// The first live update takes the start value and leaves elapsed at 0. With duration 0.5 and dt
// 0.2 the following ones reach p = 0.4, 0.8 and 1.2, the last of which finishes; under OutQuad p =
// 0.4 gives progress 0.64.
void TweenSystem::LateUpdate(float dt) {
  // Tweens added by callbacks during this pass wait for the next one.
  std::size_t n = state.tweens.size();
  // Indexing, not iterators: a callback that adds a tween may reallocate the vector.
  for (std::size_t i = 0; i < n; ++i) {
    TweenData* t = state.tweens[i].get();
    if (t->dead) continue;
    GameObject* o = FindObjectById(t->object);
    if (!o || (t->link && !FindObjectById(t->link))) {
      t->dead = true;
      continue;
    }
    // Tested after the object checks, so tweens of vanished objects end even while time is frozen,
    // but a zero-duration tween waits.
    if (dt <= 0) continue;
    // Time beyond the delay is not carried over: 0.3 at dt 0.2 leaves 0.1, then -0.1, and the
    // tween starts in that second update with elapsed 0.
    if (t->delay > 0) {
      t->delay -= dt;
      if (t->delay > 0) continue;
    }
    if (!t->started) {
      t->started = true;
      t->from = Read(*t, *o);
      if (t->relative) t->to = t->from + t->to;
    } else {
      t->elapsed += dt;
    }
    float p = t->duration <= 0 ? 1.f : t->elapsed / t->duration;
    bool done = p >= 1.f;
    if (t->property != TweenProperty::Delay) {
      float e = done ? 1.f : Evaluate(t->ease, p);
      Apply(*t, *o, t->from + (t->to - t->from) * e);
    }
    if (done) {
      t->dead = true;
      auto callback = std::move(t->onComplete);
      if (callback) callback();
    }
  }
  std::erase_if(state.tweens, [this](const std::unique_ptr<TweenData>& t) {
    if (!t->dead) return false;
    state.byId.erase(t->id);
    return true;
  });
}

// Flags without erasing, since removal may come from a callback while LateUpdate is walking the
// list.
void TweenSystem::OnObjectRemoved(GameObject& object) {
  for (auto& t : state.tweens)
    if (t->object == object.Id() || t->link == object.Id()) t->dead = true;
}

TweenSystem* InstallTweens(World& world) {
  if (auto* s = world.GetSystem<TweenSystem>()) return s;
  return world.AddSystem<TweenSystem>();
}

}  // namespace engine
