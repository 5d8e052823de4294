// The route between the menus and a level, the "Scene" and unlock keys, the
// banner along the way, and a level button whose level has no scene yet.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIButton.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/ParentalGate.h"
#include "game/base/Settings.h"
#include "game/effects/RandomEffButton.h"
#include "game/interaction/TouchAreas.h"
#include "game/shell/Route.h"
#include "game/shell/SelectControl.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using shelltest::Overlap;
using shelltest::ShellGame;

bool LooksUnlocked(engine::GameObject& button) {
  auto* collider = button.GetComponent<engine::Collider2D>();
  auto* sprite = button.GetComponent<engine::SpriteRenderer>();
  return collider && collider->Enabled() && sprite && sprite->color == engine::Color::White();
}

std::vector<int> UnlockedButtons(ShellGame& s) {
  std::vector<int> out;
  for (int level = 1; level <= game::kLevelCount; ++level)
    if (LooksUnlocked(*s.game.Find("Levels/Level" + std::to_string(level)))) out.push_back(level);
  return out;
}

TEST(ShellRoute, FreshInstallShowsOnlyLevelOneAndLoadingOpensLevelSelect) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.RunSeconds(0.2f);
  EXPECT_EQ(UnlockedButtons(s), std::vector<int>{1});
  EXPECT_TRUE(s.game.Find("Levels/Level2/Lock")->ActiveSelf());
  EXPECT_FALSE(s.game.Find("Levels/Level1/Lock")->ActiveSelf());

  ASSERT_TRUE(s.game.LoadScene("Loading"));  // "Scene" was never written: reads 0
  EXPECT_TRUE(s.ReachScene("SelectLevel", 3.f));
}

TEST(ShellRoute, PlayThenLevelStartCarriesTheSceneKeyAndUnlocksForLater) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Home"));
  s.Send("Controller", "Play");
  s.game.RunFrames(1);
  EXPECT_EQ(s.Scene(), "Loading");
  EXPECT_EQ(s.Store().GetInt("Scene", -1), 0);
  EXPECT_EQ(s.Store().GetInt("UnlockLevel1", 0), 1);
  ASSERT_TRUE(s.ReachScene("SelectLevel", 3.f));

  s.Send("Controller", "SelectLevel3");  // no gate in this run: starts offline
  s.game.RunFrames(1);
  EXPECT_EQ(s.Scene(), "Loading");
  EXPECT_EQ(s.Store().GetInt("Scene", -1), 3);
  EXPECT_EQ(s.Store().GetInt("UnlockLevel3", 0), 1);
  ASSERT_TRUE(s.ReachScene("Play3", 3.f));

  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.RunFrames(2);
  EXPECT_EQ(UnlockedButtons(s), (std::vector<int>{1, 3}));
}

TEST(ShellRoute, LevelWithoutSceneChangesNothingAndLeavesTheScreenUsable) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.RunFrames(1);
  s.Send("Controller", "SelectLevel4");
  s.game.RunFrames(2);
  EXPECT_EQ(s.Scene(), "SelectLevel");
  EXPECT_FALSE(s.Store().HasKey("UnlockLevel4"));
  EXPECT_FALSE(s.Store().HasKey("Scene"));
  EXPECT_TRUE(s.game.Log().Contains("no scene \"Play4\""));
  EXPECT_FALSE(s.game.Find("Controller")->GetComponent<game::SelectControl>()->isSelect);

  // The same straight through ButtonControl (a finish popup's next button).
  s.Send("Controller", "PlayGame4");
  s.game.RunFrames(2);
  EXPECT_EQ(s.Scene(), "SelectLevel");
  EXPECT_FALSE(s.Store().HasKey("UnlockLevel4"));

  s.Send("Controller", "SelectLevel3");
  EXPECT_TRUE(s.ReachScene("Play3", 3.f));
}

TEST(ShellRoute, TwoQuickChoicesStartOnlyTheFirst) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.Send("Controller", "SelectLevel3");
  s.Send("Controller", "SelectLevel1");
  s.game.RunFrames(1);
  EXPECT_EQ(s.Store().GetInt("Scene", -1), 3);
  EXPECT_FALSE(s.Store().HasKey("UnlockLevel1"));
}

TEST(ShellRoute, ButtonsRestWhileTheClockIsStoppedButQuitWorks) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.game.World().Time().timeScale = 0;
  for (const char* handler : {"Play", "LoadChoose", "PlayGame3", "ReplayGame3", "Home"}) {
    s.Send("Controller", handler);
    s.game.RunFrames(1);
    EXPECT_EQ(s.Scene(), "SelectLevel") << handler;
  }
  EXPECT_FALSE(s.Store().HasKey("Scene"));
  EXPECT_FALSE(s.Store().HasKey("UnlockLevel3"));
  s.Send("Controller", "QuitGame");
  EXPECT_TRUE(s.Device().QuitRequested());
  EXPECT_EQ(s.game.World().Time().timeScale, 1);
}

TEST(ShellRoute, ReplayGoesStraightIntoTheLevel) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  s.Send("Controller", "ReplayGame3");
  s.game.RunFrames(1);
  EXPECT_EQ(s.Scene(), "Play3");
  EXPECT_EQ(s.Count("Show Inter"), 0);
}

// The banner over a whole menu run: hidden by the manager at start, shown 3 s
// into each menu scene that asks for it, hidden at once by the buttons and
// the loading scene.
TEST(ShellBanner, HiddenAndShownAtTheRightMoments) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  s.game.RunSeconds(1.5f);  // the banner has loaded by now
  EXPECT_FALSE(s.BannerVisible());
  ASSERT_TRUE(s.ReachScene("Home", 3.f));
  s.game.RunSeconds(2.8f);
  EXPECT_FALSE(s.BannerVisible());
  s.game.RunSeconds(0.4f);
  EXPECT_TRUE(s.BannerVisible());

  s.Send("Controller", "Play");
  EXPECT_FALSE(s.BannerVisible());
  ASSERT_TRUE(s.ReachScene("SelectLevel", 5.f));  // through the interstitial
  EXPECT_FALSE(s.BannerVisible());
  s.game.RunSeconds(3.2f);
  EXPECT_TRUE(s.BannerVisible());

  s.Send("Controller", "SelectLevel4");  // no scene: the banner stays as it was
  EXPECT_TRUE(s.BannerVisible());
  s.Send("Controller", "SelectLevel3");
  s.game.RunFrames(1);
  EXPECT_FALSE(s.BannerVisible());
}

// A parent sees no button half under the banner strip (the top 50 px of the
// 1000 x 600 view): not on the screens that show the banner, and not on those
// reached from them while it still shows. The credits page, which needs no
// banner, hides it on the way in.
TEST(ShellBanner, NoButtonOfAMenuSitsUnderItsStrip) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 5.f));
  s.game.RunSeconds(3.5f);
  ASSERT_TRUE(s.BannerVisible());
  s.Send("Controller", "Credits");
  s.game.RunFrames(2);
  EXPECT_FALSE(s.BannerVisible()) << "the credits hide it";
  const float stripBottom = 3.f - 0.5f;  // world units: the view's top is at y = 3
  auto expectClearOfTheStrip = [&] {
    for (auto* collider : s.game.World().FindComponentsOfType<engine::Collider2D>()) {
      if (!collider->Object().ActiveInHierarchy() || !collider->Enabled()) continue;
      engine::Rect r = collider->Bounds();
      EXPECT_LE(r.y + r.h, stripBottom) << collider->Object().Name() << " reaches " << r.y + r.h;
    }
    for (auto* button : s.game.World().FindComponentsOfType<engine::UIButton>()) {
      auto* rect = button->GetComponent<engine::RectTransform>();
      if (!button->Object().ActiveInHierarchy() || !rect) continue;
      engine::Rect r = rect->CanvasRect();
      if (r.w >= 1000 && r.h >= 600) continue;  // a full-screen dimmer
      EXPECT_LE(r.y + r.h, 550.f) << button->Object().Name();
    }
  };
  for (const char* scene : {"Home", "SelectLevel", "TownMap", "Credits", "MoreGames", "TermOfUse"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(s.game.LoadScene(scene));
    s.game.RunFrames(2);
    expectClearOfTheStrip();
    // The popups a parent opens over a menu keep their buttons clear of it too.
    if (std::string(scene) == "Home") {
      s.Send("Controller", "MoreGame");
      s.game.RunFrames(2);
      ASSERT_NE(s.game.Find("Canvas/MoreGamesPopup"), nullptr);
      SCOPED_TRACE("the more-games popup");
      expectClearOfTheStrip();
    }
    game::ParentalGate::Ask([] {});
    s.game.RunFrames(2);
    ASSERT_NE(game::ParentalGate::Open(), nullptr);
    SCOPED_TRACE("the grown-ups' gate");
    expectClearOfTheStrip();
  }
}

// A menu button's idle effects (a swell, a hop) scale and move it about where
// it rests: at their largest they reach no other touch area of the screen,
// and the button's size stays within the swell and squash of its resting size.
TEST(ShellMenus, IdleEffectsStayAboutTheRestingButtonAndReachNoNeighbour) {
  ShellGame s;
  for (int level = 1; level <= game::kLevelCount; ++level) {
    s.Store().SetInt(game::keys::UnlockLevel(level), 1);
    // Every level built, so every stop of the town map can be taken and hops.
    std::ofstream(s.root / "scenes" / ("Play" + std::to_string(level) + ".json")) << R"({"objects": []})";
  }
  engine::Random::Seed(7);
  for (const char* scene : {"Home", "SelectLevel", "TownMap"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(s.game.LoadScene(scene));
    s.game.RunFrames(2);
    struct Area {
      engine::Collider2D* collider;
      engine::Rect rest;   // as built
      engine::Rect reach;  // swollen by 1.3, or hopped 0.3 up
      engine::Vec2 scale;
      bool idles;
    };
    std::vector<Area> areas;
    for (auto* c : s.game.World().FindComponentsOfType<engine::Collider2D>()) {
      engine::GameObject& o = c->Object();
      if (!o.ActiveInHierarchy() || !c->Enabled() || !game::ColliderTouchArea(o)) continue;
      auto* idle = o.GetComponent<game::RandomEffButton>();
      const bool idles = idle && idle->Enabled();
      const engine::Rect r = c->Bounds();
      engine::Rect reach = r;
      if (idles) {
        const float grow = 0.15f;  // each side of a 1.3 swell
        const float top = std::max(r.y + r.h * (1 + grow), r.y + r.h + 0.3f);  // swollen, or hopped up
        reach = {r.x - r.w * grow, r.y - r.h * grow, r.w * (1 + 2 * grow), top - (r.y - r.h * grow)};
      }
      areas.push_back({c, r, reach, o.LocalScale(), idles});
    }
    ASSERT_GE(areas.size(), 3u);
    for (const Area& a : areas)
      for (const Area& b : areas) {
        if (&a == &b || !a.idles) continue;
        EXPECT_FALSE(Overlap(a.reach, b.rest))
            << engine::PathOf(a.collider->Object()) << " reaches " << engine::PathOf(b.collider->Object());
      }
    for (int frame = 0; frame < 60 * 15; ++frame) {
      s.game.RunFrames(1);
      for (const Area& a : areas) {
        if (!a.idles) continue;
        const engine::Vec2 now = a.collider->Object().LocalScale();
        ASSERT_LE(now.x, a.scale.x * 1.3f + 1e-3f) << engine::PathOf(a.collider->Object()) << " at frame " << frame;
        ASSERT_GE(now.y, a.scale.y * 0.85f - 1e-3f) << engine::PathOf(a.collider->Object()) << " at frame " << frame;
      }
    }
  }
}

// A finish popup's next button leads to the next level that is built, stepping
// over levels still to come, and to none after the last one.
TEST(ShellRoute, TheNextLevelIsTheNextOneBuilt) {
  struct Case {
    int level;
    std::vector<int> built;
    int next;
  };
  const Case cases[] = {
      {1, {1, 2, 3}, 2},
      {1, {1, 3, 9}, 3},
      {3, {1, 3, 9}, 9},
      {9, {1, 3, 9}, 0},
      {9, {1, 3, 9, 10}, 10},
      {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0},
  };
  for (const Case& c : cases) {
    auto built = [&](int level) { return std::find(c.built.begin(), c.built.end(), level) != c.built.end(); };
    EXPECT_EQ(game::NextBuiltLevel(c.level, built), c.next) << "after level " << c.level;
  }
}

}  // namespace
