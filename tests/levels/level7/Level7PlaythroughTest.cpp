// Level 7 from its real scene file to the finish popup, by scripted touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/level7/BellaTaoBecacanh.h"
#include "game/levels/level7/FishInBesinhcanh.h"
#include "tests/support/CornerButtons.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level7 : testsupport::LevelFixture {
  Level7() : LevelFixture(7) {}
  engine::GameObject* Find(const std::string& path) { return game.Find(path); }
  // A live object that the child can touch now (false once it is gone).
  bool TouchableAt(const std::string& path) { return Find(path) && Touchable(*Find(path)); }
};

// The tools in the order Bella asks for them; the decorations sit between the
// sponge and the fish.
const char* const kTools[] = {"Sponge", "Herb", "Rock", "Shell", "Castle", "Anchor", "Coral", "Bowl", "Food"};
const char* const kDecor[] = {"Herb", "Rock", "Shell", "Castle", "Anchor", "Coral"};

TEST(Level7Rules, FirstAndSixthDecorationAreHeldHighTheOthersInFront) {
  const int expected[] = {4, 3, 3, 3, 3, 4, 3, 3};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(game::BellaTaoBecacanh::HoldState(i), expected[i]) << "decoration " << i;
  }
}

TEST_F(Level7, PlaysFromTheEmptyShelfToTheFinishPopup) {
  auto& finger = game.Pointer();
  auto* bella = &Get("Bella");
  auto* script = bella->GetComponent<game::BellaTaoBecacanh>();
  auto* fish = &Get("Tank/Fish");
  auto* fishScript = fish->GetComponent<game::FishInBesinhcanh>();

  // Feeding before any food does nothing.
  fishScript->CheckEat();
  EXPECT_EQ(State(*fish), 0);
  EXPECT_FALSE(fish->ActiveSelf());

  // The tools come into the shelf one by one, 0.5 s apart; the first wish 1 s after the last.
  double previous = 0;
  for (int i = 0; i < 9; ++i) {
    auto* tool = &Get(std::string("Tools/") + kTools[i]);
    double shown = Step(std::string(kTools[i]) + " laid out", [&] { return tool->ActiveSelf(); }, 2);
    if (i > 0) {
      EXPECT_NEAR(shown - previous, 0.5, 0.02) << kTools[i];
    }
    previous = shown;
    EXPECT_FALSE(Touchable(*tool));
  }
  double firstWish = Step("the first wish", [&] { return Get("Thinks/Think0").ActiveSelf(); }, 3);
  EXPECT_NEAR(firstWish - previous, 1.5, 0.02);  // the last ShowItem call comes 0.5 s after the last tool

  const engine::Vec2 wall{2.5f, 2.6f};  // above Bella, clear of her on the way from every cubby
  for (int i = 0; i < 9; ++i) {
    const std::string name = kTools[i];
    auto* tool = &Get("Tools/" + name);
    auto* think = &Get("Thinks/Think" + std::to_string(i));
    double wished = Step(name + " wished for", [&] { return think->ActiveSelf(); }, 4);
    double awake = Step(name + " wakes", [&] { return Touchable(*tool); }, 2);
    EXPECT_NEAR(awake - wished, 1.0, 0.02) << name;
    // Only the wished-for tool can be dragged.
    for (int j = i + 1; j < 9; ++j) {
      EXPECT_FALSE(TouchableAt(std::string("Tools/") + kTools[j])) << kTools[j];
    }

    // Dropped on the wall, it goes home and nothing happens.
    const engine::Vec2 home = tool->Position();
    finger.Drag(*tool, wall, 0.5f);
    game.RunSeconds(1.2f);
    EXPECT_NEAR(tool->Position().x, home.x, 1e-3) << name;
    EXPECT_NEAR(tool->Position().y, home.y, 1e-3) << name;
    EXPECT_TRUE(think->ActiveSelf()) << name;
    EXPECT_EQ(script->indexClean + script->indextrangtri, i == 0 ? 0 : 3 + std::min(i - 1, 6)) << name;
    Step(name + " touchable again", [&] { return Touchable(*tool); }, 1);

    // Onto Bella: the tool is used up on contact.
    finger.Press(*tool);
    finger.MoveTo(bella->Position() + engine::Vec2{0, 1.4f});
    Step(name + " used up", [&] { return game.Find("Tools/" + name) == nullptr; }, 0.5f);
    const double held = Now();
    finger.Release();
    EXPECT_EQ(game.Find("Thinks/Think" + std::to_string(i)), nullptr) << name << "'s bubble";

    if (i == 0) {
      EXPECT_EQ(State(*bella), 2);
      for (int k = 1; k <= 3; ++k)
        Step("stain " + std::to_string(k) + " scrubbed", [&] { return script->indexClean == k; }, 3);
      EXPECT_TRUE(Get("Tank/Stains/Stain3").GetComponent<engine::Animator>()->Enabled());
      double cleaned = Step("clean", [&] { return game.Find("Tank/Stains") && game.Find("Tank/Stains/Stain1") == nullptr; }, 3);
      EXPECT_EQ(State(*bella), 1);  // she smiles
      double next = Step("the wish after cleaning", [&] { return Get("Thinks/Think1").ActiveSelf(); }, 3);
      EXPECT_NEAR(next - cleaned, 2.5, 0.02);
    } else if (i <= 6) {
      const int d = i - 1;
      EXPECT_EQ(State(*bella), game::BellaTaoBecacanh::HoldState(d)) << name;
      EXPECT_TRUE(Get("Bella/Held" + std::to_string(d)).ActiveSelf());
      auto* placed = &Get(std::string("Tank/Decor/") + kDecor[d]);
      double done = Step(name + " placed", [&] { return placed->ActiveSelf(); }, 2);
      EXPECT_NEAR(done - held, 1.3, 0.02) << name;
      EXPECT_EQ(game.Find("Bella/Held" + std::to_string(d)), nullptr);
      EXPECT_EQ(script->indextrangtri, d + 1);
      double next = Step("next wish", [&] { return Get("Thinks/Think" + std::to_string(i + 1)).ActiveSelf(); }, 3);
      // Bella stood with the finish sound (1.5 s) or smiled with a friend (2.5 s).
      EXPECT_TRUE(std::abs(next - done - 1.5) < 0.02 || std::abs(next - done - 2.5) < 0.02) << next - done;
    } else if (i == 7) {
      EXPECT_EQ(State(*bella), 5);
      double inTank = Step("the fish in the tank", [&] { return fish->ActiveSelf(); }, 3);
      EXPECT_NEAR(inTank - held, 2.0, 0.02);
      EXPECT_TRUE(Get("BecaNone").ActiveSelf());
    } else {
      EXPECT_EQ(State(*bella), 6);
      EXPECT_TRUE(fishScript->EnableEat);
      double eating = Step("the fish eats", [&] { return State(*fish) == 1; }, 3);
      EXPECT_FALSE(fishScript->EnableEat);
      // The feeding clip ends with Bella's smile; the popup opens 6 s later.
      double fed = Step("Bella smiles after feeding", [&] { return State(*bella) == 1; }, 4);
      EXPECT_NEAR(fed - held, 3.2, 0.05);
      game.RunSeconds(1);
      fishScript->CheckEat();  // a second feeding call while it eats changes nothing
      double finished = FinishPopupShows(7);
      EXPECT_NEAR(finished - fed, 6.0, 0.05);
      double ate = Step("the fish has eaten", [&] { return State(*fish) == 0; }, 3);
      EXPECT_NEAR(ate - eating, 8.0, 0.02);
    }
  }

  for (const char* d : kDecor) {
    EXPECT_TRUE(Get(std::string("Tank/Decor/") + d).ActiveSelf()) << d;
  }
  // Each decoration stands on its own in the tank: none drawn over another,
  // none over Ivy, who stands in front of the tank's left end (boxes around
  // the drawings; a tenth of the smaller one is their transparent margins).
  auto overlap = [](const engine::Rect& a, const engine::Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h / std::min(a.w * a.h, b.w * b.h) : 0.f;
  };
  const engine::Rect ivy = testsupport::DrawnBox(Get("Ivy"));
  for (std::size_t a = 0; a < std::size(kDecor); ++a) {
    const engine::Rect box = testsupport::DrawnBox(Get(std::string("Tank/Decor/") + kDecor[a]));
    EXPECT_LE(overlap(box, ivy), 0.1f) << kDecor[a] << " is drawn over Ivy: " << overlap(box, ivy);
    for (std::size_t b = a + 1; b < std::size(kDecor); ++b)
      EXPECT_LE(overlap(box, testsupport::DrawnBox(Get(std::string("Tank/Decor/") + kDecor[b]))), 0.1f)
          << kDecor[a] << " and " << kDecor[b] << " pile up";
  }
  game.RunSeconds(2);
}

}  // namespace
