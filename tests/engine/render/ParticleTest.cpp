// Particle emitters: burst and rate on the game clock, lifetimes, and the
// self-destruction of finished effects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Checker.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

// The tests read the particle list and not pixels, so the Null backend is enough.
class Particles : public RenderFixture {
 protected:
  Particles() : RenderFixture(engine::RenderBackend::Null) {}
  // Each minimum equals its maximum, which takes the chance out: every particle lives 0.5 s and
  // moves up at 2 units a second. The fields are set before the first frame, when the emitter
  // starts.
  engine::ParticleEmitter* Emitter(int burst, float rate, float duration) {
    auto* o = world->CreateObject("Stars");
    o->SetPosition({2, 1});
    auto* e = o->AddComponent<engine::ParticleEmitter>();
    e->burst = burst;
    e->rate = rate;
    e->duration = duration;
    e->lifetimeMin = e->lifetimeMax = 0.5f;
    e->speedMin = e->speedMax = 2;
    e->angleMin = e->angleMax = 90;  // straight up
    return e;
  }
  // Runs whole frames of 1/60 s, rounded to the nearest count: 0.25 s is 15 frames and 0.1 s is 6.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) world->Frame(1.f / 60.f);
  }
};

TEST_F(Particles, BurstThenRateForTheDurationThenTheyDie) {
  auto* e = Emitter(5, 30, 1);
  world->Frame(0);  // starts: the burst
  ASSERT_EQ(e->Particles().size(), 5u);
  EXPECT_EQ(e->Particles()[0].position, (engine::Vec2{2, 1}));
  Run(0.25f);
  // 30 a second is half a particle a frame, so the fraction must carry over between frames: 15
  // frames give 7.5, and 5 + 7 = 12.
  EXPECT_EQ(e->Particles().size(), 12u) << "burst plus 30 a second for 0.25 s";
  EXPECT_GT(e->Particles()[0].position.y, 1.4f) << "they move";
  Run(2);
  EXPECT_TRUE(e->Particles().empty());
  EXPECT_FALSE(e->IsPlaying());
}

TEST_F(Particles, FreezeWithTheGameClockAndDestroyTheirObjectWhenDone) {
  auto* e = Emitter(3, 0, 0.1f);
  e->destroyWhenDone = true;
  // The reference turns false once the object is destroyed; the plain pointer e must not be used
  // after that.
  engine::ObjectRef obj = &e->Object();
  world->Time().timeScale = 0;
  Run(2);
  ASSERT_TRUE(obj);
  EXPECT_EQ(e->Particles().size(), 3u);
  EXPECT_FLOAT_EQ(e->Particles()[0].age, 0);
  world->Time().timeScale = 1;
  Run(1);
  EXPECT_FALSE(obj) << "gone once emission ended and the last particle died";
}

TEST_F(Particles, WithoutPlayOnAwakeNothingUntilPlay) {
  auto* e = Emitter(4, 0, 1);
  e->playOnAwake = false;
  Run(0.1f);
  EXPECT_TRUE(e->Particles().empty());
  e->Play();
  // Play emits the burst itself, with no frame in between.
  EXPECT_EQ(e->Particles().size(), 4u);
}

// A file may ask for two billion particles or a billion a second: it gets the
// bounds, and the checker names the fields.
TEST_F(Particles, HugeBurstsAndRatesAreHeldToTheirBoundsAndNamedByTheChecker) {
  using engine::ParticleEmitter;
  auto* e = Emitter(2'000'000'000, 1e9f, 1);
  world->Frame(0);
  EXPECT_EQ(e->Particles().size(), std::size_t(ParticleEmitter::kMaxBurst));
  Run(0.5f);
  EXPECT_LE(e->Particles().size(), ParticleEmitter::kMaxAlive);
  EXPECT_EQ(e->Faults().size(), 2u);
  // NaN compares false with everything, so a plain "greater than the limit" test would let it
  // through.
  e->rate = NAN;
  e->Play();
  Run(0.1f);
  EXPECT_LE(e->Particles().size(), ParticleEmitter::kMaxAlive);

  auto faults = engine::CheckSceneText(R"({"objects": [{"name": "Fx", "components": [
      {"type": "ParticleEmitter", "burst": 2000000000, "rate": 1e9}]}]})",
                                       "fx.json");
  ASSERT_EQ(faults.size(), 2u);
  EXPECT_NE(faults[0].find("fx.json: Fx: ParticleEmitter: burst 2000000000 is outside 0..1000"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("rate"), std::string::npos) << faults[1];
}

}  // namespace
}  // namespace rendertest
