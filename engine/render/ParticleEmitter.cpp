#include "engine/render/ParticleEmitter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace engine {

void ParticleEmitter::Start() {
  if (playOnAwake) Play();
}

void ParticleEmitter::Play() {
  playing = true;
  elapsed = 0;
  owed = 0;
  Emit(burst);
}

void ParticleEmitter::Stop() { playing = false; }

void ParticleEmitter::Emit(int count) {
  Vec2 origin = Object().Position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    p.position = origin;
    float angle = Random::Range(angleMin, angleMax);
    p.velocity = Rotate({Random::Range(speedMin, speedMax), 0}, angle);
    p.lifetime = std::max(Random::Range(lifetimeMin, lifetimeMax), 0.001f);
    p.rotation = Random::Range(0.f, 360.f);
    particles.push_back(p);
  }
}

void ParticleEmitter::Step(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles) {
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    p.age += dt;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });
  if (playing) {
    float active = std::min(dt, std::max(duration - elapsed, 0.f));
    elapsed += dt;
    owed += rate * active;
    int n = static_cast<int>(owed);
    owed -= n;
    Emit(n);
    if (elapsed >= duration) playing = false;
  }
  if (destroyWhenDone && !IsAlive()) GetWorld().Destroy(&Object());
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
