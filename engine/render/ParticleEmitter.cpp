/*
 * Spawns, moves and retires particles. Play restarts the clock and fires the burst; Step first
 * ages what lives, then adds what the rate has earned. Both spawn through Emit, which enforces the
 * caps, while Faults only reports settings out of bounds and changes none.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

void ParticleEmitter::Start() {
  if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
  playing = true;
  // Both counters restart, so a replay gets its full duration; particles still alive stay and
  // count towards the cap.
  elapsed = 0;
  owed = 0;
  Emit(burst);
}

void ParticleEmitter::Stop() { playing = false; }

void ParticleEmitter::Emit(int count) {
  count = std::min(count, kMaxBurst);
  // A negative count must leave here, since the conversion to size_t below would turn it into a
  // huge number.
  if (count <= 0 || particles.size() >= kMaxAlive) return;
  // Only the room left is filled: with 3990 alive, a burst of 50 adds 10.
  count = static_cast<int>(std::min<std::size_t>(count, kMaxAlive - particles.size()));
  Vec2 origin = Object().Position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    float angle = Random::Range(angleMin, angleMax);
    p.velocity = Rotate({Random::Range(speedMin, speedMax), 0}, angle);
    // The floor keeps lifetime above zero, because drawing divides age by it.
    p.lifetime = std::max(Random::Range(lifetimeMin, lifetimeMax), 0.001f);
    p.rotation = Random::Range(0.f, 360.f);
    particles.push_back(p);
  }
}

void ParticleEmitter::Step(float dt) {
  if (dt <= 0) return;
  // Living particles move before new ones are added, so a new one ends its first step at the
  // origin with age 0.
  for (auto& p : particles) {
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing) {
    // Only the part of dt inside the duration earns particles: at 0.75 of 1 second, a dt of 0.5
    // counts as 0.25.
    float active = std::min(dt, std::max(duration - elapsed, 0.f));
    elapsed += dt;
    // Clamped before the cast: a float beyond int's range makes the cast undefined.
    float perSecond = std::isfinite(rate) ? std::clamp(rate, 0.f, kMaxRate) : 0.f;
    owed = std::min(owed + perSecond * active, static_cast<float>(kMaxBurst));
    // Whole particles go out and the fraction is carried: a rate of 30 over 0.05 seconds owes 1.5,
    // emits 1 and keeps 0.5.
    int n = static_cast<int>(owed);
    owed -= n;
    Emit(n);
    if (elapsed >= duration) playing = false;
  }
  // Tested after emission, so particles born in the final step still keep the object.
  if (destroyWhenDone && !IsAlive()) GetWorld().Destroy(&Object());
}

std::vector<std::string> ParticleEmitter::Faults() const {
  std::vector<std::string> faults;
  if (burst < 0 || burst > kMaxBurst)
    faults.push_back("burst " + std::to_string(burst) + " is outside 0.." + std::to_string(kMaxBurst));
  if (!std::isfinite(rate) || rate < 0 || rate > kMaxRate)
    faults.push_back("rate " + std::to_string(rate) + " is outside 0.." + std::to_string(int(kMaxRate)) + " a second");
  for (float v : {duration, lifetimeMin, lifetimeMax, speedMin, speedMax, gravity, startSize, endSize})
    if (!std::isfinite(v)) {
      faults.push_back("a duration, lifetime, speed, gravity or size is not a finite number");
      break;
    }
  return faults;
}

void ParticleEmitter::Reflect(TypeBuilder<ParticleEmitter>& t) {
  t.Field("burst", &ParticleEmitter::burst);
  t.Field("rate", &ParticleEmitter::rate);
  t.Field("duration", &ParticleEmitter::duration);
  t.Field("lifetimeMin", &ParticleEmitter::lifetimeMin);
  t.Field("lifetimeMax", &ParticleEmitter::lifetimeMax);
  t.Field("speedMin", &ParticleEmitter::speedMin);
  t.Field("speedMax", &ParticleEmitter::speedMax);
  t.Field("angleMin", &ParticleEmitter::angleMin);
  t.Field("angleMax", &ParticleEmitter::angleMax);
  t.Field("gravity", &ParticleEmitter::gravity);
  t.Field("startColor", &ParticleEmitter::startColor);
  t.Field("endColor", &ParticleEmitter::endColor);
  t.Field("startSize", &ParticleEmitter::startSize);
  t.Field("endSize", &ParticleEmitter::endSize);
  t.Field("sprite", &ParticleEmitter::sprite);
  t.Field("sortingLayer", &ParticleEmitter::sortingLayer);
  t.Field("order", &ParticleEmitter::order);
  t.Field("playOnAwake", &ParticleEmitter::playOnAwake);
  t.Field("destroyWhenDone", &ParticleEmitter::destroyWhenDone);
  t.Method("Play", &ParticleEmitter::Play);
  t.Method("Stop", &ParticleEmitter::Stop);
}

}  // namespace engine
