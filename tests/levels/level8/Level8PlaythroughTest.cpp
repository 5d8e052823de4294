// Level 8 from its real scene file to the finish popup, by scripted touches.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level8/Binhtuoinuoc.h"
#include "game/levels/level8/Caynon.h"
#include "game/levels/level8/DrapXeng.h"
#include "game/levels/level8/FruitEater.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/levels/level8/TuiHatgiong.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level8 : testsupport::LevelFixture {
  Level8() : LevelFixture(8) {}

  engine::GameObject* Find(const std::string& path) { return game.Find(path); }
  // A live object that the child can touch now (false once it is gone).
  static bool Touchable(const engine::GameObject* o) { return o && LevelFixture::Touchable(*o); }
  static int State(const engine::GameObject* o) { return LevelFixture::State(*o); }
  double Until(const std::function<bool()>& condition, float maxSeconds, const std::string& what) {
    return Step(what, condition, maxSeconds);
  }
  engine::Vec2 Place(int i) { return Get("Places/Place" + std::to_string(i)).Position(); }

  // Picks `item` up, carries it over the top of the garden and lowers it onto
  // `to`, so that it never brushes another place on the way. Released there
  // unless `keepHolding`.
  void Carry(engine::GameObject* item, engine::Vec2 to, bool keepHolding = false) {
    auto& finger = game.Pointer();
    const engine::Vec2 from = item->Position();
    const engine::Vec2 over{to.x, 1.9f};
    finger.Press(from);
    for (int k = 1; k <= 8; ++k) finger.MoveTo(from + (over - from) * (k / 8.f));
    for (int k = 1; k <= 8; ++k) finger.MoveTo(over + (to - over) * (k / 8.f));
    if (!keepHolding) finger.Release();
  }
  // Drops `tool` on the sky: it goes home and no place is done.
  void DropOnTheSky(engine::GameObject* tool, const std::function<int()>& placesDone, const std::string& name) {
    const engine::Vec2 home = tool->Position();
    const int before = placesDone();
    game.Pointer().Drag(*tool, engine::Vec2{0.f, 2.4f}, 0.4f);
    game.RunSeconds(1.2f);
    EXPECT_NEAR(tool->Position().x, home.x, 1e-3) << name;
    EXPECT_NEAR(tool->Position().y, home.y, 1e-3) << name;
    EXPECT_EQ(placesDone(), before) << name;
    Until([&] { return Touchable(tool); }, 1, name + " touchable again");
  }
  static int Count(const std::vector<bool>& flags) {
    int n = 0;
    for (bool f : flags) n += f;
    return n;
  }

  // The fruit turns: feeds whoever wishes until the popup opens; returns the
  // number of wishes of each child. Every wish is a kind that child has not
  // eaten, a fruit of another kind stays asleep, and the wished fruit taken
  // to another child's mouth goes home.
  double lastEat = 0;  // when the last fruit was eaten
  std::map<std::string, int> FeedEveryWish() {
    std::map<std::string, int> wishes;
    std::map<std::string, std::vector<int>> eaten;
    auto* popup = &Get("Level/Canvas/PopupFinish");
    const char* const kids[] = {"Bella", "Justin", "Ivy"};
    for (int turn = 0; turn < 12 && !popup->ActiveSelf(); ++turn) {
      std::string who;
      Until([&] {
        for (const char* k : kids)
          for (const char* kind : {"apple", "orange", "banana"})
            if (auto* t = game.Find(std::string("Thinks/") + k + "/Think_" + kind); t && t->ActiveSelf()) who = k;
        return !who.empty() || popup->ActiveSelf();
      }, 8, "a wish or the finish");
      if (who.empty()) break;
      auto* eater = Get(who).GetComponent<game::FruitEater>();
      const int kind = eater->indexthink;
      for (int k : eaten[who]) EXPECT_NE(k, kind) << who << " wished again for an eaten kind";
      ++wishes[who];
      const std::string tag = eater->TagsNeed[kind];
      const int tree = kind;  // tree i bears kind i
      engine::GameObject* fruit = nullptr;
      Until([&] {
        for (int f = 0; f < 3 && !fruit; ++f)
          if (auto* o = game.Find("Places/Place" + std::to_string(tree) + "/Tree/Fruit" + std::to_string(f)); Touchable(o))
            fruit = o;
        return fruit != nullptr;
      }, 2, who + "'s fruit wakes");
      if (!fruit) break;
      int hands = 0;  // one travelling hand shows the way, whichever fruits are left
      for (int f = 0; f < 3; ++f)
        if (auto* h = Find("Places/Place" + std::to_string(tree) + "/Tree/Fruit" + std::to_string(f) + "/Hint"))
          hands += h->ActiveInHierarchy();
      EXPECT_EQ(hands, 1) << who << "'s wish";
      for (int other = 0; other < 3; ++other)
        if (other != tree) {
          for (int f = 0; f < 3; ++f) {
            auto* o = game.Find("Places/Place" + std::to_string(other) + "/Tree/Fruit" + std::to_string(f));
            EXPECT_FALSE(Touchable(o)) << "a fruit of another kind refuses to move";
          }
        }
      // To the wrong child first: it goes home.
      const std::string wrong = who == "Bella" ? "Justin" : "Bella";
      const std::string fruitPath = "Places/Place" + std::to_string(tree) + "/Tree/" + fruit->Name();
      const engine::Vec2 home = fruit->LocalPosition();
      Carry(fruit, Get(wrong + "/MouthBox").Position());
      game.RunSeconds(1.2f);
      if (!game.Find(fruitPath)) {
        ADD_FAILURE() << "fruit for " << who << " eaten by " << wrong;
        break;
      }
      EXPECT_NEAR(fruit->LocalPosition().x, home.x, 1e-4) << "fruit for " << who << " fed to " << wrong;
      EXPECT_NEAR(fruit->LocalPosition().y, home.y, 1e-4) << "fruit for " << who << " fed to " << wrong;
      Until([&] { return Touchable(game.Find(fruitPath)); }, 1, "the fruit again");
      // Then to the wishing child's mouth.
      Carry(fruit, Get(who + "/MouthBox").Position());
      EXPECT_EQ(game.Find(fruitPath), nullptr) << who << " ate it";
      lastEat = Now();
      eaten[who].push_back(kind);
      EXPECT_EQ(State(&Get(who)), 3) << who << " eats, hands on the tummy";
      EXPECT_EQ(game.Find("Thinks/" + who + "/Think_" + tag), nullptr);
      for (int f = 0; f < 3; ++f)
        EXPECT_FALSE(Touchable(game.Find("Places/Place" + std::to_string(tree) + "/Tree/Fruit" + std::to_string(f))));
    }
    return wishes;
  }
};

TEST_F(Level8, GrowsTheGardenWithEveryToolAndFeedsTheChildrenToTheFinishPopup) {
  auto* manager = Get("Manager").GetComponent<game::Lv8Manager>();
  auto* popup = &Get("Level/Canvas/PopupFinish");

  // The digging shovel comes first; any order of places (left to right here,
  // so that a tool gliding home crosses the places still to do).
  const int order[] = {0, 1, 2};
  auto* dig = &Get("Tools/ShovelDig");
  auto* digger = Get("Tools/ShovelDig/Blade").GetComponent<game::DrapXeng>();
  Until([&] { return Touchable(dig); }, 4, "the digging shovel");
  EXPECT_EQ(manager->index, 1);
  DropOnTheSky(dig, [&] { return Count(digger->IsDoneActionsXucdat); }, "digging shovel");
  for (int n = 0; n < 3; ++n) {
    const int i = order[n];
    const std::string place = "Places/Place" + std::to_string(i);
    if (n == 1) {  // over a hole already dug: nothing happens there, nor on its glide home over the others
      Carry(dig, Place(order[0]) + engine::Vec2{0, 0.55f});
      game.RunSeconds(1.2f);
      EXPECT_EQ(Count(digger->IsDoneActionsXucdat), 1);
      EXPECT_FALSE(Get("Places/Place" + std::to_string(order[0]) + "/Dig").ActiveSelf());
      Until([&] { return Touchable(dig); }, 1, "the shovel after a done hole");
    }
    Carry(dig, Place(i) + engine::Vec2{0, 0.55f});
    EXPECT_FALSE(dig->ActiveSelf()) << "the shovel is in the hole's animation";
    auto* hole = &Get(place + "/Hole");
    EXPECT_TRUE(Get(place + "/Dig").ActiveSelf());
    if (n < 2) {
      Until([&] { return Touchable(dig); }, 5, "the shovel back for the next hole");
    } else {
      Until([&] { return game.Find("Tools/ShovelDig") == nullptr; }, 5, "the shovel leaves");
    }
    EXPECT_NEAR(hole->LocalScale().x, 1.f, 1e-4) << "four shovelfuls";
    EXPECT_NEAR(Get(place + "/Soil").LocalScale().x, 1.f, 1e-4);
  }

  // The seed bag pours 3 s at each place from where it stands there.
  auto* bag = &Get("Tools/SeedBag");
  auto* bagScript = bag->GetComponent<game::TuiHatgiong>();
  Until([&] { return Touchable(bag); }, 1, "the seed bag");
  DropOnTheSky(bag, [&] { return Count(bagScript->IsDoneActions); }, "seed bag");
  for (int n = 0; n < 3; ++n) {
    const int i = order[n];
    if (n == 1) {  // over a place already sown: it goes home and stays usable
      Carry(bag, Place(order[0]));
      game.RunSeconds(1.2f);
      EXPECT_EQ(Count(bagScript->IsDoneActions), 1);
      Until([&] { return Touchable(bag); }, 1, "the bag after a done place");
    }
    Carry(bag, Place(i));
    const double poured = Now();
    EXPECT_EQ(State(bag), 2);
    EXPECT_NEAR(bag->Position().x, Get("Places/Place" + std::to_string(i) + "/SeedStand").Position().x, 1e-3);
    auto& seeds = Get("Places/Place" + std::to_string(i) + "/Hole/Seeds");
    EXPECT_FALSE(seeds.ActiveInHierarchy()) << "no seeds before the bag has poured";
    if (n < 2) {
      double back = Until([&] { return Touchable(bag); }, 4, "the bag back");
      EXPECT_NEAR(back - poured, 3.0, 0.05);
      EXPECT_EQ(State(bag), 1);
    } else {
      Until([&] { return game.Find("Tools/SeedBag") == nullptr; }, 4, "the bag leaves");
    }
    EXPECT_TRUE(seeds.ActiveInHierarchy()) << "the seeds lie in hole " << i;
  }

  // The sapling: planted at once, the place celebrated 1 s later.
  auto* sapling = &Get("Tools/Sapling");
  Until([&] { return Touchable(sapling); }, 1, "the sapling");
  for (int n = 0; n < 3; ++n) {
    const int i = order[n];
    Carry(sapling, Place(i));
    EXPECT_TRUE(Get("Places/Place" + std::to_string(i) + "/Sapling").ActiveSelf());
    if (n < 2) Until([&] { return Touchable(sapling); }, 2, "the sapling tool again");
    else Until([&] { return game.Find("Tools/Sapling") == nullptr; }, 2, "the sapling tool leaves");
  }

  // The filling shovel closes every hole again in four shovelfuls.
  auto* fill = &Get("Tools/ShovelFill");
  // The scene makes this blade a filler (its "type" set through "fields").
  auto* filler = Get("Tools/ShovelFill/Blade").GetComponent<game::DrapXeng>();
  ASSERT_EQ(filler->type, game::DrapXeng::TypeAction::Lapdat);
  Until([&] { return Touchable(fill); }, 1, "the filling shovel");
  for (int n = 0; n < 3; ++n) {
    const int i = order[n];
    Carry(fill, Place(i) + engine::Vec2{0, 0.55f});
    EXPECT_EQ(Count(filler->IsDoneActionsLapdat), n + 1);
    EXPECT_EQ(Count(filler->IsDoneActionsXucdat), 0) << "the filling shovel never digs";
    auto* hole = &Get("Places/Place" + std::to_string(i) + "/Hole");
    if (n < 2) Until([&] { return Touchable(fill); }, 5, "the filling shovel back");
    else Until([&] { return game.Find("Tools/ShovelFill") == nullptr; }, 5, "the filling shovel leaves");
    EXPECT_NEAR(hole->LocalScale().x, 0.f, 1e-4);
    EXPECT_NEAR(Get("Places/Place" + std::to_string(i) + "/Hole/Seeds").LossyScale().x, 0.f, 1e-4)
        << "the filled hole covers its seeds";
  }

  // The watering can: the tree grows 1 s after each watering starts; the can
  // glides home after each watering (never left hanging over a tree), and a
  // can resting over a place waters nothing until it is touched again.
  auto* can = &Get("Tools/Can");
  auto* canScript = can->GetComponent<game::Binhtuoinuoc>();
  Until([&] { return Touchable(can); }, 1, "the watering can");
  for (int n = 0; n < 3; ++n) {
    const int i = order[n];
    const std::string place = "Places/Place" + std::to_string(i);
    if (n == 1) {
      // Left resting over an unwatered place: no watering without a touch.
      game.RunSeconds(0.1f);  // the glide's last frame
      can->SetPosition(Place(i));
      game.RunSeconds(1.0f);
      EXPECT_FALSE(canScript->IsDoneActions[i]);
      game.Pointer().Tap(*can);
    } else {
      Carry(can, Place(i));
    }
    ASSERT_TRUE(canScript->IsDoneActions[i]) << "watered " << i;
    const double watered = Now();
    EXPECT_EQ(State(can), 2);
    double grown = Until([&] { return Get(place + "/Tree").ActiveSelf(); }, 2, "the tree grows");
    EXPECT_NEAR(grown - watered, 1.0, 0.05);
    EXPECT_EQ(game.Find(place + "/Sapling"), nullptr);
    if (n < 2) {
      const engine::Vec2 home = can->GetComponent<game::DrapItem>()->positionDefaultToUse;
      double done = Until([&] { return Touchable(can); }, 8, "the can again");
      EXPECT_NEAR(done - watered, 6.5, 0.05) << "5.5 s of watering, 1 s gliding home";
      EXPECT_NEAR(can->LocalPosition().x, home.x, 1e-3) << "home again";
      EXPECT_NEAR(can->LocalPosition().y, home.y, 1e-3) << "home again";
    } else {
      Until([&] { return game.Find("Tools/Can") == nullptr; }, 6, "the can leaves");
    }
  }

  // The fruit turns: Bella twice, Justin and Ivy once each (maxthink 2 and 1).
  auto wishes = FeedEveryWish();
  EXPECT_EQ(wishes["Bella"], 2);
  EXPECT_EQ(wishes["Justin"], 1);
  EXPECT_EQ(wishes["Ivy"], 1);
  auto* bella = &Get("Bella");
  // Her last fruit: 2 s eating, 2 s to the end of her turn, then full, and the
  // finish 1.5 s later.
  double finished = Until([&] { return popup->ActiveSelf(); }, 7, "finish popup");
  EXPECT_NEAR(finished - lastEat, 5.5, 0.05);
  EXPECT_EQ(State(bella), 2);
  game.RunSeconds(2);
  // Full up: the sad mouth (1) of a child who cannot eat any more.
  EXPECT_EQ(State(&Get("Bella/Head/Mouth")), 1);
}

// A child who drags each tool straight along its hand's way gets the place the
// hand shows: the hand goes to the open place nearest the tool, so its way
// crosses no other open place (the first one a tool crosses takes it). Every
// tool, every place, until the trees are grown.
TEST_F(Level8, EveryToolDraggedAlongItsHandDoesThePlaceTheHandShows) {
  auto blade = [&](const char* shovel) { return Get(std::string("Tools/") + shovel + "/Blade").GetComponent<game::DrapXeng>(); };
  struct Tool {
    const char* name;
    std::function<const std::vector<bool>&()> done;
    float leaveSeconds;  // from the last place until the tool is gone
  };
  const Tool tools[] = {
      {"ShovelDig", [&]() -> const std::vector<bool>& { return blade("ShovelDig")->IsDoneActionsXucdat; }, 5},
      {"SeedBag", [&]() -> const std::vector<bool>& { return Get("Tools/SeedBag").GetComponent<game::TuiHatgiong>()->IsDoneActions; }, 4},
      {"Sapling", [&]() -> const std::vector<bool>& { return Get("Tools/Sapling").GetComponent<game::Caynon>()->IsDoneActions; }, 2},
      {"ShovelFill", [&]() -> const std::vector<bool>& { return blade("ShovelFill")->IsDoneActionsLapdat; }, 5},
      {"Can", [&]() -> const std::vector<bool>& { return Get("Tools/Can").GetComponent<game::Binhtuoinuoc>()->IsDoneActions; }, 7},
  };
  for (const Tool& t : tools) {
    auto* tool = &Get(std::string("Tools/") + t.name);
    for (int n = 0; n < 3; ++n) {
      const std::string what = std::string(t.name) + ", place " + std::to_string(n + 1);
      Until([&] { return Touchable(tool); }, 9, what + ": the tool waits");
      auto* hint = tool->GetComponent<game::DrapItem>()->Help1->GetComponent<game::DragHint>();
      ASSERT_TRUE(hint && hint->target) << what;
      const std::string shown = hint->target->Name();
      const std::vector<bool> before = t.done();
      game.Pointer().Drag(tool->Position(), hint->Landing(), 1.2f, 24);
      game.RunFrames(2);
      const std::vector<bool>& after = t.done();
      for (int i = 0; i < 3; ++i) {
        const bool was = i < static_cast<int>(before.size()) && before[i];
        const bool is = i < static_cast<int>(after.size()) && after[i];
        EXPECT_EQ(is && !was, "Place" + std::to_string(i) == shown) << what << ": the hand showed " << shown;
      }
    }
    Until([&] { return game.Find(std::string("Tools/") + t.name) == nullptr; }, t.leaveSeconds, std::string(t.name) + " leaves");
  }
  for (int i = 0; i < 3; ++i) Until([&] { return Get("Places/Place" + std::to_string(i) + "/Tree").ActiveSelf(); }, 2, "tree " + std::to_string(i));
}

// A tool lifts wherever the child presses its drawing: the shovels by their
// blades as well as their handles (the blade's own trigger sits in front of
// the shovel's touch area), every tool over its whole picture.
TEST_F(Level8, EveryToolLiftsWhereverItsDrawingIsPressed) {
  game.World().Destroy(&Get("Opening"));
  game.RunFrames(1);
  for (const char* name : {"ShovelDig", "SeedBag", "Sapling", "ShovelFill", "Can"}) {
    auto& tool = Get(std::string("Tools/") + name);
    tool.SetActive(true);
    game.RunFrames(1);
    tool.GetComponent<game::ActiveToPlay>()->Active();
    auto* drag = tool.GetComponent<game::DrapItem>();
    std::vector<engine::SpriteRenderer*> pictures = tool.GetComponentsInChildren<engine::SpriteRenderer>();
    ASSERT_FALSE(pictures.empty()) << name;
    for (auto* picture : pictures) {
      if (picture->sortingLayer == "Particle") continue;  // the hint hand
      const engine::Vec2 centre = picture->Object().Position();
      const engine::Vec2 scale = picture->Object().LossyScale();
      const engine::Vec2 drawn = picture->DrawSize();
      const engine::Vec2 size{drawn.x * std::abs(scale.x) * 0.8f, drawn.y * std::abs(scale.y) * 0.8f};  // inside its edge
      for (float fx : {-0.5f, 0.f, 0.5f})
        for (float fy : {-0.5f, -0.25f, 0.f, 0.25f, 0.5f}) {
          const engine::Vec2 at = centre + engine::Vec2{size.x * fx, size.y * fy};
          Press(at);
          EXPECT_TRUE(drag->moving) << name << " pressed on " << picture->Object().Name() << " at (" << at.x << ", "
                                    << at.y << ")";
          Release();
          game.RunSeconds(1.1f);  // home again, touchable
        }
    }
    tool.SetActive(false);
  }
}

// The fruit turns alone, with the trees grown at once: Bella's and Justin's
// maxthink decide who wishes how often.
TEST_F(Level8, TurnsFollowBellasAndJustinsWishCounts) {
  struct Row {
    int bella, justin;
    int bellaWishes, justinWishes, ivyWishes;
  };
  const Row rows[] = {{1, 1, 1, 0, 0}, {3, 0, 3, 0, 0}, {3, 1, 3, 1, 1}, {3, 2, 3, 2, 2}};
  for (const Row& row : rows) {
    SCOPED_TRACE("Bella " + std::to_string(row.bella) + ", Justin " + std::to_string(row.justin));
    ASSERT_TRUE(game.LoadScene("Play8"));
    Get("Bella").GetComponent<game::BellaAntraicay>()->maxthink = row.bella;
    Get("Justin").GetComponent<game::JustinAntraicay>()->maxthink = row.justin;
    for (const char* tool : {"ShovelDig", "SeedBag", "Sapling", "ShovelFill", "Can"}) game.World().Destroy(&Get(std::string("Tools/") + tool));
    game.World().Destroy(&Get("Opening"));
    for (int i = 0; i < 3; ++i) Get("Places/Place" + std::to_string(i) + "/Tree").SetActive(true);
    game.RunFrames(2);
    Get("Manager").GetComponent<game::Lv8Manager>()->Call_BellaThinkTraicay();
    auto wishes = FeedEveryWish();
    EXPECT_EQ(wishes["Bella"], row.bellaWishes);
    EXPECT_EQ(wishes["Justin"], row.justinWishes);
    EXPECT_EQ(wishes["Ivy"], row.ivyWishes);
    Until([&] { return Get("Level/Canvas/PopupFinish").ActiveSelf(); }, 8, "finish popup");
  }
}

}  // namespace
