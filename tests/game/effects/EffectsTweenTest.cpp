// Tween utilities: TweenManager's slides and callbacks, BoxHelper's companion,
// the idle sway.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/Ease.h"
#include "game/effects/BoxHelper.h"
#include "game/effects/RandomEffRotation.h"
#include "game/effects/TweenManager.h"
#include "tests/support/TestGame.h"

namespace {

// Records the order in which the slide's callbacks reach it.
class SlideProbe : public engine::Component {
 public:
  // Static, so the list outlives the panel and can still be read after a slide has destroyed it.
  // It also outlives the test, so SetUp has to empty it.
  static inline std::vector<std::string> calls;
  void Done() { calls.push_back("OnDoneMoveTo"); }
  static void Reflect(engine::TypeBuilder<SlideProbe>& t) { t.Method("Done", &SlideProbe::Done); }
};

struct TweenManagerFixture : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* panel = nullptr;
  game::TweenManager* slide = nullptr;

  void SetUp() override {
    engine::Registry::Register<SlideProbe>("EffectsTweenSlideProbe");
    SlideProbe::calls.clear();
    panel = game.World().CreateObject("Panel");
    // This has to come before the TweenManager is added, because the component takes posDf from
    // the position it finds when it wakes.
    panel->SetLocalPosition({1, 2});
    slide = panel->AddComponent<game::TweenManager>();
    slide->posNew = {5, 2};
    panel->AddComponent<SlideProbe>();
    slide->OnDoneMoveTo.calls.push_back({panel, "", "Done", {}, 0});
  }
};

TEST_F(TweenManagerFixture, WakeTakesTheRestingPlaceAndTheSlidesGoOutAndBack) {
  EXPECT_EQ(slide->posDf, (engine::Vec2{1, 2}));
  slide->TimeMove = 0.5f;
  slide->MoveToNewPosition(false);
  game.RunSeconds(0.6f);
  EXPECT_EQ(panel->LocalPosition(), (engine::Vec2{5, 2}));
  EXPECT_EQ(SlideProbe::calls, std::vector<std::string>{"OnDoneMoveTo"});

  slide->MoveBackPositionDefault(false);
  game.RunSeconds(0.6f);
  EXPECT_EQ(panel->LocalPosition(), (engine::Vec2{1, 2}));
  EXPECT_EQ(SlideProbe::calls.size(), 1u) << "the way back runs no OnDoneMoveTo";
  EXPECT_FALSE(panel->IsDestroyed());
}

TEST_F(TweenManagerFixture, EaseAppliesToTheOutwardSlideOnly) {
  slide->TimeMove = 1.f;
  slide->easeType = engine::Ease::Linear;
  slide->MoveToNewPosition(false);
  game.RunFrames(31);  // the first frame reads the start; 30 frames = half way
  EXPECT_NEAR(panel->LocalPosition().x, 1 + 4 * 0.5f, 0.02f);
  // Lets the outward slide finish, so that the way back starts from x = 5 and not from the
  // half-way point.
  game.RunSeconds(1.f);

  slide->MoveBackPositionDefault(false);
  game.RunFrames(31);
  // At half time the quadratic gives 1 - 0.5 * 0.5 = 0.75, so x should be 5 - 4 * 0.75 = 2. The
  // linear ease still set on the slide would give 3, far outside the tolerance.
  float quad = engine::Evaluate(engine::Ease::OutQuad, 0.5f);
  EXPECT_NEAR(panel->LocalPosition().x, 5 - 4 * quad, 0.02f) << "back uses the default ease-out quadratic";
}

// TimeMove is not set here, so the slide runs with the component's default, and a single frame
// must cover the move, both callbacks and the destruction.
TEST_F(TweenManagerFixture, ZeroTimeRunsActionThenOnDoneMoveToThenDestroys) {
  slide->MoveToNewPosition(true, [&] {
    SlideProbe::calls.push_back("action");
    EXPECT_FALSE(panel->IsDestroyed());
  });
  game.RunFrames(1);
  EXPECT_EQ(SlideProbe::calls, (std::vector<std::string>{"action", "OnDoneMoveTo"}));
  EXPECT_EQ(game.World().FindByName("Panel"), nullptr);
}

TEST_F(TweenManagerFixture, BackWithDestroyRunsTheActionFirst) {
  bool acted = false;
  slide->MoveBackPositionDefault(true, [&] {
    acted = true;
    EXPECT_NE(game.World().FindByName("Panel"), nullptr);
  });
  game.RunFrames(2);
  EXPECT_TRUE(acted);
  EXPECT_EQ(game.World().FindByName("Panel"), nullptr);
}

TEST(TweenManager, ShowWhenActiveSlidesOutOnTheFirstActivationOnly) {
  testsupport::TestGame game;
  auto* panel = game.World().CreateObject("Panel");
  // The panel is switched off while the fields are filled in, so that its first activation already
  // sees showWhenActive, the time and the target.
  panel->SetActive(false);
  auto* slide = panel->AddComponent<game::TweenManager>();
  slide->showWhenActive = true;
  slide->TimeMove = 0.2f;
  slide->posNew = {3, 0};
  panel->SetActive(true);
  game.RunSeconds(0.5f);
  EXPECT_EQ(panel->LocalPosition(), (engine::Vec2{3, 0}));

  // Puts the panel back at once, with no frame run. A second slide after the next activation would
  // then show as (3, 0) instead of (0, 0).
  slide->SetPositionDefault();
  EXPECT_EQ(panel->LocalPosition(), (engine::Vec2{0, 0}));
  panel->SetActive(false);
  panel->SetActive(true);
  game.RunSeconds(0.5f);
  EXPECT_EQ(panel->LocalPosition(), (engine::Vec2{0, 0}));
}

TEST(BoxHelper, SwitchingOffAndOnReusesTheOneCopy) {
  testsupport::TestGame game;
  auto* owner = game.World().CreateObject("Owner");
  owner->SetActive(false);
  auto* helper = owner->AddComponent<game::BoxHelper>();
  helper->boxIgonePB.name = "effects/Stars";
  owner->SetActive(true);
  engine::GameObject* first = helper->box.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->ActiveSelf());

  owner->SetActive(false);
  EXPECT_FALSE(first->ActiveSelf());
  owner->SetActive(true);
  // Comparing with the pointer from the first activation proves reuse; a newly made copy would
  // have another address.
  EXPECT_EQ(helper->box.Get(), first);
  EXPECT_TRUE(first->ActiveSelf());
}

TEST(RandomEffRotation, SwaysWithinItsDrawAndComesBack) {
  testsupport::TestGame game;
  auto* flower = game.World().CreateObject("Flower");
  flower->SetLocalRotation(10);
  auto* sway = flower->AddComponent<game::RandomEffRotation>();
  game.RunFrames(1);
  float angle = sway->randomroation;
  float seconds = sway->time;
  EXPECT_GE(angle, -30.f);
  EXPECT_LE(angle, 29.f);
  // The cast drops any fraction, so equality holds just for whole degrees.
  EXPECT_EQ(angle, static_cast<float>(static_cast<int>(angle)));
  EXPECT_TRUE(seconds == 4.f || seconds == 5.f);

  float furthest = 0;
  // Covers the way out at 60 frames a second with 3 to spare: 243 frames for a 4 second draw. The
  // offset is kept with its sign, as the drawn angle may be negative.
  for (int i = 0; i < static_cast<int>(seconds * 60) + 3; ++i) {
    game.RunFrames(1);
    float off = flower->LocalRotation() - 10;
    if (std::abs(off) > std::abs(furthest)) furthest = off;
  }
  EXPECT_NEAR(furthest, angle, 0.3f);
  // The first frame and the 3 spare ones put the end slightly past the exact return, 484 frames
  // against 480 for a 4 second draw, hence the wide tolerance.
  game.RunSeconds(seconds);
  EXPECT_NEAR(flower->LocalRotation(), 10, 1.f) << "the way back ends where it started";
}

}  // namespace
