// Completion effects and draw order: the effect lands at the place and ends
// itself; SortingLayer's layer, order and lifetime.
#include <gtest/gtest.h>

#include <map>

#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/EffDoneAction.h"
#include "game/effects/SortingLayer.h"
#include "tests/support/TestGame.h"

namespace {

TEST(EffDoneAction, CreatesTheEffectAtThePlaceUnrotatedAndItEndsItself) {
  testsupport::TestGame game;
  auto* manager = game.World().CreateObject("EffManager")->AddComponent<game::EffDoneAction>();
  manager->effs = {engine::TemplateRef{"effects/Stars"}};
  auto* mouth = game.World().CreateObject("Mouth", game.World().CreateObject("Baby"));
  mouth->Parent()->SetPosition({2, -1});
  // The turned parent makes local and world positions differ: the mouth's world x is 2 + 0.5 · cos
  // 30°, about 2.43, not 2.5. An effect that took over the local position or the rotation would
  // fail the checks.
  mouth->Parent()->SetLocalRotation(30);
  mouth->SetLocalPosition({0.5f, 0});

  engine::GameObject* eff = manager->CreatEff(mouth);
  ASSERT_NE(eff, nullptr);
  EXPECT_EQ(eff->Parent(), nullptr);
  EXPECT_NEAR(eff->Position().x, mouth->Position().x, 1e-4f);
  EXPECT_NEAR(eff->Position().y, mouth->Position().y, 1e-4f);
  EXPECT_EQ(eff->Rotation(), 0.f);
  auto* particles = eff->GetComponent<engine::ParticleEmitter>();
  ASSERT_NE(particles, nullptr);
  EXPECT_EQ(particles->sortingLayer, "Particle");

  // The effect destroys itself, so it is looked up by id later; its pointer must not be used after
  // that.
  engine::ObjectId id = eff->Id();
  game.RunSeconds(3.f);
  EXPECT_EQ(game.World().Find(id), nullptr);
  EXPECT_TRUE(game.Log().Errors().empty());
}

TEST(EffDoneAction, ChoosesEachTemplateAboutEvenly) {
  testsupport::TestGame game;
  auto* manager = game.World().CreateObject("EffManager")->AddComponent<game::EffDoneAction>();
  manager->effs = {engine::TemplateRef{"effects/Stars"}, engine::TemplateRef{"effects/Hearts"},
                   engine::TemplateRef{"effects/Sparkles"}};
  auto* place = game.World().CreateObject("Place");
  std::map<std::string, int> seen;
  // With three templates, about 100 of the 300 draws are expected for each. The lower bound of 60
  // is almost five standard deviations below that, so chance alone will hardly fail the test.
  for (int i = 0; i < 300; ++i) {
    engine::GameObject* eff = manager->CreatEff(place);
    ASSERT_NE(eff, nullptr);
    ++seen[eff->Name()];
    // Removes the effect straight away, so that 300 of them don't gather in a world that runs no
    // frames here.
    game.World().Destroy(eff);
  }
  ASSERT_EQ(seen.size(), 3u);
  for (auto& [name, count] : seen) EXPECT_GT(count, 60) << name;
  // Without a place there is nothing to position an effect at, so the call returns null even
  // though templates are set.
  EXPECT_EQ(manager->CreatEff(nullptr), nullptr);
}

struct LayerCase {
  const char* label;
  bool withSprite;
  const char* layerName;
  const char* expectLayer;  // nullptr: the sprite keeps its own
  bool expectDestroyed;
};

TEST(SortingLayer, AppliesLayerOrderAndLifetimeWhenItWakes) {
  const LayerCase cases[] = {
      {"empty name means Particle", true, "", "Particle", true},
      {"named layer", true, "Item", "Item", true},
      {"no renderer: nothing, not even the lifetime", false, "Item", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // A new world for each row, so an object that outlives its row, as the one without a renderer
    // does, can't affect the next.
    testsupport::TestGame game;
    auto* o = game.World().CreateObject("Eff");
    // The component applies its settings on waking, so the object stays inactive until they are
    // all filled in.
    o->SetActive(false);
    engine::SpriteRenderer* sprite = c.withSprite ? o->AddComponent<engine::SpriteRenderer>() : nullptr;
    auto* layer = o->AddComponent<game::SortingLayer>();
    layer->IsSortLayer = true;
    layer->layerName = c.layerName;
    // Despite its name, this number ends up as the draw order; the sorting layer is chosen by
    // layerName.
    layer->layer = 7;
    layer->IsDestroy = true;
    layer->timeLife = 0;
    o->SetActive(true);
    if (sprite) {
      // The expected layer is null just in the row without a sprite, and that row skips this
      // block, so no string is compared with null.
      EXPECT_EQ(sprite->sortingLayer, c.expectLayer);
      EXPECT_EQ(sprite->order, 7);
    }
    engine::ObjectId id = o->Id();
    game.RunFrames(1);  // a delayed call of 0 s falls due in the first frame
    EXPECT_EQ(game.World().Find(id) == nullptr, c.expectDestroyed);
  }
}

TEST(SortingLayer, CallDestroyEndsTheObjectAfterItsLifetime) {
  testsupport::TestGame game;
  auto* leaf = game.World().CreateObject("Leaf");
  auto* layer = leaf->AddComponent<game::SortingLayer>();
  layer->timeLife = 0.5f;
  // The object was awake before the lifetime was set, so the destruction is asked for by hand.
  // With a lifetime of 0.5 s it must be alive at 0.4 s and gone at 0.6 s.
  layer->CallDestroy();
  engine::ObjectId id = leaf->Id();
  game.RunSeconds(0.4f);
  EXPECT_NE(game.World().Find(id), nullptr);
  game.RunSeconds(0.2f);
  EXPECT_EQ(game.World().Find(id), nullptr);
}

}  // namespace
