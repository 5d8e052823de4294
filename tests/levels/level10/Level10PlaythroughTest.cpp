// Level 10 from its real scene file to the finish popup, by scripted touches,
// once for each child the player may bathe: every bath step in its chain with
// its timings, the foam rubbed off completely, then the three children board
// the bus in turn and the bus leaves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/RubHint.h"
#include "game/levels/kit/StepPrompt.h"
#include "game/levels/level10/Launuoc.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Bathed {
  int index;         // in the lists of three
  const char* name;  // Bella, Ivy, Justin
};

std::ostream& operator<<(std::ostream& out, const Bathed& b) { return out << b.name; }

struct Level10 : testsupport::LevelFixture, ::testing::WithParamInterface<Bathed> {
  Level10() : LevelFixture(10) {}

  // The alpha of every foam puff on the child's hair.
  std::vector<float> Foam(const engine::GameObject& child) {
    std::vector<float> alphas;
    for (const engine::GameObject* puff : child.FindChild("Foam")->Children())
      alphas.push_back(puff->GetComponent<engine::SpriteRenderer>()->color.a);
    return alphas;
  }
  bool FoamAll(const engine::GameObject& child, bool full) {
    for (float a : Foam(child))
      if (full ? a < 1.f : a > 0.f) return false;
    return true;
  }
  static int Spoken(const engine::GameObject& step) { return step.GetComponent<game::StepPrompt>()->TimesSpoken(); }
  // Where the tool's hint shows it must go: a drag's target, a rub's surface.
  engine::GameObject& HintTarget(engine::GameObject& tool) {
    engine::GameObject* hand = tool.FindChild("Hint");
    if (auto* drag = hand->GetComponent<game::DragHint>(); drag && drag->target) return *drag->target.Get();
    if (auto* rub = hand->GetComponent<game::RubHint>(); rub && rub->surface) return *rub->surface.Get();
    throw testsupport::StepMissed(tool.Name() + " shows no way to go");
  }
  void DragToHint(engine::GameObject& tool, float seconds) { Drag(tool, HintTarget(tool), seconds); }
  // Picks the tool up and puts it straight onto its target (the drop is then
  // this moment, for the timings); the finger lifts once `caught` holds.
  void DropOnHint(engine::GameObject& tool, const std::string& caught, const std::function<bool()>& happened) {
    Press(tool);
    MoveTo(HintTarget(tool));
    Step(caught, happened, 1);
    Release();
  }
};

struct Level10Alone : testsupport::LevelFixture {
  Level10Alone() : LevelFixture(10) {}
};

TEST_P(Level10, BathesTheChosenChildAndTakesEveryoneHomeByBus) {
  const Bathed who = GetParam();
  const std::string names[3] = {"Bella", "Ivy", "Justin"};
  auto& gr1 = Get("gr1");
  auto& gr2 = Get("gr2");
  auto& child = Get("gr1/Bath/" + names[who.index]);
  auto& dryChild = Get("gr1/Dry/" + names[who.index]);
  auto& water = Get("gr1/Tub/Water");
  auto& stream = Get("gr1/Item1/Stream");
  auto& cold = Get("gr1/Item1/TapCold");
  auto& hot = Get("gr1/Item1/TapHot");
  auto& gel = Get("gr1/Item3/Gel");
  auto& gun = Get("gr1/Item3/WaterGun");
  auto& shower = Get("gr1/Item2/Shower");
  auto& duck = Get("gr1/Item4/Duck");
  auto& boat = Get("gr1/Item5/Boat");
  auto& towel = Get("gr1/Item7/Towel");
  auto& clothes = Get("gr1/Clothes" + names[who.index]);

  // The choice of child: one of three, the others never come on.
  Step("the choice shows", [&] { return Get("gr1/GrSelectChar").ActiveSelf(); }, 2);
  auto& pick = Get("gr1/GrSelectChar/" + names[who.index]);
  Step("Molly asks who wants a bath", [&] { return Spoken(Get("gr1/GrSelectChar/Ivy")) == 1; }, 2);
  Tap(pick);
  Step("the child gets into the bath", [&] { return child.ActiveSelf(); }, 1);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Exists("gr1/Bath/" + names[i]), i == who.index) << names[i] << " leaves the bath unless chosen";
  Step("the first tools", [&] { return Get("gr1/Item1").ActiveSelf(); }, 1);
  EXPECT_FALSE(Exists("gr1/GrSelectChar"));
  EXPECT_TRUE(Get("gr1/Item3").ActiveSelf());
  EXPECT_TRUE(Get("gr1/Item4").ActiveSelf());
  EXPECT_FALSE(Get("gr1/Item2").ActiveSelf());
  double more = Step("the second tools", [&] { return Get("gr1/Item2").ActiveSelf(); }, 2);
  EXPECT_NEAR(more - At("the first tools"), 1.0, 0.05);
  EXPECT_TRUE(Get("gr1/Item5").ActiveSelf());

  // The cold tap: three turns in 4.5 s, a shiver, the tub fills halfway.
  EXPECT_TRUE(Touchable(cold));
  EXPECT_FALSE(Touchable(hot));
  Step("Molly asks for the cold water", [&] { return Spoken(cold) == 1; }, 2);
  Tap(cold);
  double coldOn = Step("the cold water runs", [&] { return stream.ActiveSelf(); }, 1);
  EXPECT_TRUE(water.ActiveSelf());
  EXPECT_EQ(State(water), 0);
  EXPECT_EQ(State(child), 3) << "cold: the child shivers";
  EXPECT_NEAR(Step("the cold tap closes", [&] { return !stream.ActiveSelf(); }, 5) - coldOn, 4.5, 0.05);
  EXPECT_NEAR(cold.LocalRotation(), -1080.f, 0.5f);
  EXPECT_EQ(State(child), 3) << "no smile after the cold water";
  auto* praise = Get("Level/BGScreen").GetComponent<engine::AudioSource>();
  EXPECT_TRUE(praise->IsPlaying()) << "the cold tap ends with the finish sound";
  Step("the warm tap wakes", [&] { return Touchable(hot); }, 1);

  // The warm tap: two turns in 3.5 s; the child stands, then smiles at a full, steaming tub.
  Tap(hot);
  double hotOn = Step("the warm water runs", [&] { return stream.ActiveSelf(); }, 1);
  EXPECT_EQ(State(water), 1);
  EXPECT_EQ(State(child), 0);
  EXPECT_NEAR(Step("the warm tap closes", [&] { return !stream.ActiveSelf(); }, 4) - hotOn, 3.5, 0.05);
  EXPECT_NEAR(hot.LocalRotation(), -720.f, 0.5f);
  EXPECT_EQ(State(water), 2);
  EXPECT_EQ(State(child), 1) << "a warm bath: a smile";
  Step("the gel wakes", [&] { return Touchable(gel); }, 1);
  EXPECT_TRUE(FoamAll(child, false)) << "no foam before the gel";

  // The gel on the hair: the sponge lathers round by round until the foam is full.
  DropOnHint(gel, "the sponge lathers", [&] { return Get("gr1/Lather").ActiveSelf(); });
  double lather = At("the sponge lathers");
  EXPECT_FALSE(gel.ActiveSelf());
  Step("the foam is full", [&] { return !Exists("gr1/Lather"); }, 6);
  EXPECT_TRUE(FoamAll(child, true));
  // 0.006 a frame from the first round's lather sound (0.05 s in): full after
  // 167 frames, so the second round's check (at 3.15 s) ends the step.
  EXPECT_NEAR(At("the foam is full") - lather, 3.15, 0.05);
  EXPECT_TRUE(Get("gr1/Item3/GelUsed").ActiveSelf());
  Step("the shower wakes", [&] { return Touchable(shower); }, 1);

  // Rinse: the shower's spray held on the hair until every puff is gone.
  const engine::Vec2 tipOffset = Get("gr1/Item2/Shower/Tip").Position() - shower.Position();
  Press(shower);
  MoveTo(Get("gr1/HeadArea").Position() - tipOffset);
  Step("the spray runs", [&] { return Get("gr1/RinseWater").ActiveSelf(); }, 1);
  double rinse = Step("the foam is rinsed off", [&] { return FoamAll(child, false); }, 4);
  EXPECT_GT(rinse - At("the spray runs"), 2.0) << "rinsing takes its time";
  Step("the water gun wakes", [&] { return Touchable(gun); }, 0.05f);
  EXPECT_FALSE(Get("gr1/RinseWater").ActiveSelf());
  EXPECT_FALSE(Touchable(shower)) << "the shower is done with";
  Release();

  // The water gun: the child takes the splash, smiles 5 s later, the duck 2 s after.
  // Back on the shelf it is the size it was and greyed, done with, so it does
  // not look like the thing to take next.
  const engine::Vec2 gunOnShelf = gun.LocalScale();
  DropOnHint(gun, "the splash", [&] { return State(child) == 2; });
  double splash = At("the splash");
  EXPECT_EQ(gun.LocalScale().x, 0.f) << "the gun hides while it squirts";
  EXPECT_NEAR(Step("the gun is back", [&] { return gun.LocalScale().x > 0.f; }, 6) - splash, 5.0, 0.05);
  EXPECT_EQ(gun.LocalScale().x, gunOnShelf.x);
  EXPECT_EQ(gun.LocalScale().y, gunOnShelf.y);
  EXPECT_LT(gun.GetComponent<engine::SpriteRenderer>()->color.r, 1.f) << "greyed like a waiting tool";
  EXPECT_FALSE(Touchable(gun));
  EXPECT_EQ(State(child), 1);
  EXPECT_NEAR(Step("the duck wakes", [&] { return Touchable(duck); }, 3) - At("the gun is back"), 2.0, 0.05);
  EXPECT_FALSE(Touchable(gun)) << "the used gun stays put";

  // The duck plays in the tub; 3 s later the boat wakes, and the duck's
  // place on the shelf stays empty (no toy waits there that no step wants).
  DropOnHint(duck, "the duck swims", [&] { return Get("gr1/Tub/DuckPlay").ActiveSelf(); });
  double duckIn = At("the duck swims");
  EXPECT_EQ(State(child), 1);
  EXPECT_NEAR(Step("the boat wakes", [&] { return Touchable(boat); }, 4) - duckIn, 3.0, 0.05);
  EXPECT_FALSE(Exists("gr1/Item4"));

  // The boat sails; 4 s later the towel replaces it, 2 s later it may be used.
  DropOnHint(boat, "the boat sails", [&] { return Get("gr1/Tub/BoatPlay").ActiveSelf(); });
  double sail = At("the boat sails");
  EXPECT_NEAR(Step("the towel comes", [&] { return Get("gr1/Item7").ActiveSelf(); }, 5) - sail, 4.0, 0.05);
  EXPECT_FALSE(Exists("gr1/Item5"));
  EXPECT_NEAR(Step("the towel wakes", [&] { return Touchable(towel); }, 3) - At("the towel comes"), 2.0, 0.05);

  // Drying: 4 s of rubbing in all. Lifted off the child halfway, it goes
  // home and then carries on from the time already rubbed; let go on the
  // child, it rubs her dry by itself.
  auto* drying = towel.GetComponent<game::Launuoc>();
  const engine::Vec2 towelHome = towel.Position();
  Press(towel);
  MoveTo(Get("gr1/ChildArea"));
  Hold(2.f);
  MoveTo(towelHome);
  Release();
  const float firstRub = drying->time;
  EXPECT_GT(firstRub, 1.8f);
  EXPECT_LT(firstRub, 2.1f);
  Step("the towel is back", [&] { return Touchable(towel) && towel.Position() == towelHome; }, 2);
  EXPECT_NEAR(drying->time, firstRub, 1e-4f) << "the rubbing time is never reset";
  Press(towel);
  MoveTo(Get("gr1/ChildArea"));
  Release();
  double rubAgain = Now();
  game.RunSeconds(0.5f);
  Snapshot("towel-rubs-by-itself");
  EXPECT_GT(drying->time, firstRub) << "let go on the child, it goes on rubbing";
  double dryAt = Step("the child is dry", [&] { return !Exists("gr1/Tub/Water/Drops"); }, 4);
  EXPECT_LT(dryAt - rubAgain, 4.f - firstRub + 1.f);
  EXPECT_EQ(State(child), 1);
  double out = Step("out of the bath", [&] { return dryChild.ActiveSelf(); }, 3);
  EXPECT_NEAR(out - dryAt, 2.0, 0.05);
  EXPECT_FALSE(Exists("gr1/Bath/" + names[who.index]));
  EXPECT_FALSE(Exists("gr1/Item7"));
  EXPECT_TRUE(clothes.ActiveSelf());
  for (int i = 0; i < 3; ++i) {
    if (i == who.index) continue;
    EXPECT_FALSE(Get("gr1/Clothes" + names[i]).ActiveSelf()) << names[i];
  }

  // Dressing: the clothes on the child, and the bus home 2 s later.
  Step("Molly asks to get dressed", [&] { return Spoken(clothes) == 1; }, 2);
  DropOnHint(clothes, "dressed", [&] { return Get("gr1/Dry/" + names[who.index] + "/Ao").ActiveSelf(); });
  double dressed = At("dressed");
  EXPECT_EQ(State(dryChild), 1);
  EXPECT_NEAR(Step("the bus stop", [&] { return gr2.ActiveSelf(); }, 3) - dressed, 2.0, 0.05);
  EXPECT_FALSE(gr1.ActiveSelf());

  // The bus home: Bella (4 s), Ivy (3 s), Justin (5 s) in turn, each woken by the one before.
  const float walks[3] = {4.f, 3.f, 5.f};
  const char* order[3] = {"Bella", "Ivy", "Justin"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = order[i];
    auto& walker = Get("gr2/" + n);
    auto& seat = Get("gr2/Bus/" + n + "InBus");
    Step(n + " may board", [&] { return Touchable(walker); }, 1);
    for (int j = i + 1; j < 3; ++j) EXPECT_FALSE(Touchable(Get(std::string("gr2/") + order[j]))) << order[j];
    Tap(walker);
    double go = Step(n + " walks to the bus", [&] { return State(walker) == 3; }, 1);
    EXPECT_NEAR(Step(n + " is seated", [&] { return seat.ActiveSelf(); }, walks[i] + 1) - go, walks[i], 0.05);
    EXPECT_FALSE(Exists("gr2/" + n));
  }
  auto& bus = Get("gr2/Bus");
  const float busX = bus.Position().x;
  double drive = Step("the bus drives off", [&] { return State(bus) == 1; }, 2);
  EXPECT_NEAR(drive - At("Justin is seated"), 1.0, 0.05);
  EXPECT_NEAR(FinishPopupShows(4) - drive, 2.8, 0.05);
  EXPECT_GT(bus.Position().x, busX - 5.f) << "the popup opens before the drive ends";
  game.RunSeconds(2.5f);
  EXPECT_NEAR(bus.Position().x, busX - 5.f, 1e-3f);
}

// The clothes end the bath even when no child is there to wear them.
TEST_F(Level10Alone, ClothesDroppedWithNoChildStillTakeEveryoneToTheBus) {
  auto& clothes = Get("gr1/ClothesIvy");
  clothes.SetActive(true);
  game.RunFrames(2);
  ASSERT_TRUE(Touchable(clothes));
  Drag(clothes, Get("gr1/DryArea"), 0.4f);
  EXPECT_FALSE(Exists("gr1/ClothesIvy"));
  for (const char* n : {"Bella", "Ivy", "Justin"}) EXPECT_FALSE(Get(std::string("gr1/Dry/") + n + "/Ao").ActiveSelf()) << n;
  Step("the bus stop", [&] { return Get("gr2").ActiveSelf(); }, 2.1f);
}

INSTANTIATE_TEST_SUITE_P(EachChild, Level10,
                         ::testing::Values(Bathed{0, "Bella"}, Bathed{1, "Ivy"}, Bathed{2, "Justin"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
