#pragma once
// A simple emitter for completion effects.
// A burst when it starts playing, then `rate` particles a second for `duration`
// seconds. Particles live in world space (moving the emitter does not drag
// them) and run on the game clock, so they freeze while it is 0. playOnAwake
// starts it when the component starts (so fields set in code right after
// AddComponent count). With destroyWhenDone the object goes once the emission
// is over and the last particle has died.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"

namespace engine {

struct Particle {
  Vec2 position, velocity;
  float age = 0, lifetime = 1;
  float rotation = 0;
};

class ParticleEmitter : public Component {
 public:
  // Bounds on what a file may ask for: a burst, a rate (per second) and the
  // particles alive at once. Larger values are clamped at run time and named
  // by the scene checker.
  static constexpr int kMaxBurst = 1000;
  static constexpr float kMaxRate = 1000;
  static constexpr std::size_t kMaxAlive = 4000;

  int burst = 10;
  float rate = 0;       // per second while emitting
  float duration = 1;   // seconds of emission
  float lifetimeMin = 0.5f, lifetimeMax = 1.f;
  float speedMin = 1, speedMax = 2;         // world units a second
  float angleMin = 0, angleMax = 360;       // degrees, counter-clockwise from +x
  float gravity = 0;                        // world units a second squared, downwards
  Color startColor = Color::White(), endColor{1, 1, 1, 0};
  float startSize = 0.2f, endSize = 0.05f;  // world units
  Sprite sprite;                            // empty: a soft disc
  std::string sortingLayer = "Particle";
  int order = 0;
  bool playOnAwake = true;
  bool destroyWhenDone = false;

  void Play();
  void Stop();  // no new particles; living ones finish
  bool IsPlaying() const { return playing; }
  bool IsAlive() const { return playing || !particles.empty(); }
  const std::vector<Particle>& Particles() const { return particles; }
  // Advances by dt seconds of game time (the render system calls it).
  void Step(float dt);

  void Start() override;
  // What the checker reports: counts and rates out of bounds or not finite.
  std::vector<std::string> Faults() const;
  static void Reflect(TypeBuilder<ParticleEmitter>& t);

 private:
  void Emit(int count);
  std::vector<Particle> particles;
  bool playing = false;
  float elapsed = 0;
  float owed = 0;  // fraction of a particle carried to the next step
};

}  // namespace engine
