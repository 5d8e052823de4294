// Level 4 from its real scene file to the finish popup, by scripted touches: the
// children's relay over the horse, the swings and the seesaw, then Bella's
// sandcastle, the knock-over, the comforting hold and the three flags, as a
// chain of named steps with the level's timings.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/interaction/DragHint.h"
#include "game/levels/kit/StepPrompt.h"
#include "game/levels/level4/BellaXaylaudai.h"
#include "game/levels/level4/KeoChild.h"
#include "tests/support/CornerButtons.h"
#include "tests/support/LevelFixture.h"

namespace {

constexpr double kTol = 0.05;

struct Level4 : testsupport::LevelFixture {
  Level4() : LevelFixture(4) {}

  // Drops destroy the target (and the carried thing) on the way: a drag is
  // planned between the two points as they are when it starts.
  void DragBetween(const std::string& what, const std::string& to) {
    Drag(engine::PointerTarget(Get(what)).WorldPoint(), engine::PointerTarget(Get(to)).WorldPoint(), 0.6f);
  }
  // Carries `what` onto `to` and returns the game time `arrived` first holds
  // (the drop), as the step `name`.
  double Carry(const std::string& what, const std::string& to, const std::string& name,
               const std::function<bool()>& arrived) {
    const engine::Vec2 from = engine::PointerTarget(Get(what)).WorldPoint();
    const engine::Vec2 dest = engine::PointerTarget(Get(to)).WorldPoint();
    Press(from);
    for (int i = 1; i <= 12; ++i) {
      MoveTo(from + (dest - from) * (i / 12.f));
      if (arrived()) break;
    }
    const double at = Step(name, arrived, 0.2f);
    Release();
    return at;
  }
  bool On(const std::string& path) const { return Exists(path) && Get(path).ActiveInHierarchy(); }
  int Prompts(const std::string& path) const { return Get(path).GetComponent<game::StepPrompt>()->TimesSpoken(); }
  // The hand of a waiting thing points where it must go.
  void ExpectHintTo(const std::string& item, const std::string& target) const {
    auto* hint = Get(item + (Exists(item + "/HintDrag") ? "/HintDrag" : "/Hint")).GetComponent<game::DragHint>();
    ASSERT_NE(hint, nullptr) << item;
    EXPECT_EQ(hint->target.Get(), &Get(target)) << item;
  }
  // A bubble or a board drawn under or against the home and replay buttons
  // hides them and takes presses meant for them.
  void ExpectClearOfCornerButtons(const std::string& path) {
    std::string button;
    const float gap = testsupport::GapToCornerButtons(game, Get(path), &button);
    EXPECT_GE(gap, testsupport::kCornerClearance) << path << " is " << gap << " units from " << button;
  }
  // A wish: the bubble shows, and 1 s later the figure or thing can be taken.
  double Wish(const std::string& who, const std::string& bubble, const std::string& name, float within) {
    const double shown = Step(name + ": the wish", [&] { return On(bubble); }, within);
    EXPECT_NEAR(Step(name + ": can be taken", [&] { return Touchable(Get(who)); }, 2) - shown, 1.0, kTol) << name;
    ExpectClearOfCornerButtons(bubble);
    return shown;
  }
  // Dropped anywhere but its place, a figure glides home and shows its pose and
  // bubble again 1 s after the release.
  void MissedDrop(const std::string& who, const std::string& bubble, engine::Vec2 elsewhere) {
    auto& figure = Get(who);
    const engine::Vec2 home = figure.Position();
    Press(figure);
    EXPECT_FALSE(On(bubble));
    EXPECT_TRUE(On(who + "/Held"));
    EXPECT_FALSE(On(who + "/Rest"));
    MoveTo(elsewhere);
    Release();
    const double released = Now();
    EXPECT_FALSE(Touchable(figure)) << "not to be caught while it glides home";
    EXPECT_NEAR(Step(who + " is back", [&] { return On(bubble) && On(who + "/Rest"); }, 2) - released, 1.0, kTol);
    EXPECT_FALSE(On(who + "/Held"));
    EXPECT_NEAR(figure.Position().x, home.x, 1e-3);
    EXPECT_NEAR(figure.Position().y, home.y, 1e-3);
  }
  // The relay as a child who follows the hands plays it, up to the seesaw.
  void PlayToTheSeesaw() {
    const std::string g = "gr/";
    struct Move {
      const char* who;
      const char* to;
      const char* arrives;
    };
    const Move moves[] = {
        {"JustinStart", "Horse/Rocker/Seat", "Horse/Rocker/JustinRide"},
        {"IvyStart", "SwingIvy/Seat", "SwingIvy/IvySwing"},
        {"BellaStart", "SwingBella/Seat", "SwingBella/BellaSwing"},
        {"Horse/Rocker/JustinRide", "SandpitJustin", "JustinSand"},
        {"SwingIvy/IvySwing", "SandpitIvy", "IvySand"},
    };
    for (const Move& m : moves) {
      Step(std::string(m.who) + " can be taken", [&] { return Touchable(Get(g + m.who)); }, 12);
      Carry(g + m.who, g + m.to, m.arrives, [&] { return On(g + m.arrives); });
    }
    Step("Justin can be taken to the seesaw", [&] { return Touchable(Get(g + "JustinSand")); }, 3);
  }
};

TEST_F(Level4, PlaysTheRelayAndTheSandcastleToTheFinishPopup) {
  const std::string g = "gr/";
  auto state = [&](const std::string& path) { return State(Get(g + path)); };

  // 1. Justin wants the rocking horse.
  Wish(g + "JustinStart", g + "JustinStart/ThinkNguago", "Justin (horse)", 3);
  Step("Justin asks for the horse", [&] { return Prompts(g + "JustinStart") == 1; }, 1);
  ExpectHintTo(g + "JustinStart", g + "Horse/Rocker/Seat");
  MissedDrop(g + "JustinStart", g + "JustinStart/ThinkNguago", Get(g + "SwingIvy/Seat").Position());
  const double onHorse = Carry(g + "JustinStart", g + "Horse/Rocker/Seat", "Justin rides the horse", [&] { return On(g + "Horse/Rocker/JustinRide"); });
  EXPECT_FALSE(Exists(g + "JustinStart"));
  EXPECT_FALSE(Exists(g + "Horse/Rocker/Seat"));
  EXPECT_EQ(state("Horse"), 1);
  EXPECT_EQ(state("Horse/Rocker/JustinRide"), 1) << "he smiles as he rides";

  // 2. Ivy wishes for a swing 2 s after Justin's ride starts.
  EXPECT_NEAR(Wish(g + "IvyStart", g + "IvyStart/ThinkXichdu", "Ivy (swing)", 3) - onHorse, 2.0, kTol);
  ExpectHintTo(g + "IvyStart", g + "SwingIvy/Seat");
  // Both swings hang side by side: the hand's trip ends on Ivy's seat, not
  // nearer the other one.
  for (const char* who : {"IvyStart", "BellaStart"}) {
    const engine::Vec2 end = Get(g + who + "/HintDrag").GetComponent<game::DragHint>()->TripEnd();
    const engine::Vec2 own = Get(g + (who[0] == 'I' ? "SwingIvy" : "SwingBella") + "/Seat").Position();
    const engine::Vec2 other = Get(g + (who[0] == 'I' ? "SwingBella" : "SwingIvy") + "/Seat").Position();
    EXPECT_LT((end - own).Length(), (end - other).Length() - 0.5f) << who << "'s hand ends between the swings";
  }
  const double ivySwings = Carry(g + "IvyStart", g + "SwingIvy/Seat", "Ivy swings", [&] { return On(g + "SwingIvy/IvySwing"); });
  EXPECT_EQ(state("SwingIvy"), 1);

  // 3. Bella wishes for the other swing 2 s later.
  EXPECT_NEAR(Wish(g + "BellaStart", g + "BellaStart/ThinkXichdu", "Bella (swing)", 3) - ivySwings, 2.0, kTol);
  const double bellaSwings = Carry(g + "BellaStart", g + "SwingBella/Seat", "Bella swings", [&] { return On(g + "SwingBella/BellaSwing"); });
  EXPECT_EQ(state("SwingBella"), 1);

  // 4. 5 s later Justin gets off the horse and wants the sandpit.
  const std::string justinRide = g + "Horse/Rocker/JustinRide";
  EXPECT_NEAR(Wish(justinRide, justinRide + "/ThinkBaicat", "Justin (sandpit)", 6) - bellaSwings, 5.0, kTol);
  EXPECT_EQ(state("Horse"), 2);
  EXPECT_EQ(state("Horse/Rocker/JustinRide"), 0);
  // A missed drop: the held pose shrinks on the way home and gets its size back.
  auto* keo = Get(justinRide).GetComponent<game::KeoJustinToiBaicat>();
  MissedDrop(justinRide, justinRide + "/ThinkBaicat", engine::Vec2{-4.f, 2.f});
  EXPECT_NEAR(Get(justinRide + "/Held").LocalScale().x, keo->scaleDrap, 1e-4);
  const double justinInSand = Carry(justinRide, g + "SandpitJustin", "Justin in the sandpit", [&] { return On(g + "JustinSand"); });
  EXPECT_EQ(state("JustinSand"), 1) << "he smiles there";

  // 5. Ivy's swing stops 2 s after Justin's drop; she can be taken 3 s after it.
  const std::string ivySwing = g + "SwingIvy/IvySwing";
  EXPECT_NEAR(Step("Ivy stops swinging", [&] { return On(ivySwing + "/ThinkBaicat"); }, 3) - justinInSand, 2.0, kTol);
  EXPECT_EQ(state("SwingIvy"), 0);
  EXPECT_NEAR(Step("Ivy can be taken to the sandpit", [&] { return Touchable(Get(ivySwing)); }, 2) - justinInSand, 3.0, kTol);
  const double ivyInSand = Carry(ivySwing, g + "SandpitIvy", "Ivy in the sandpit", [&] { return On(g + "IvySand"); });

  // 6. At once Justin wishes for the seesaw; his hand shows the seat nearer him,
  // and goes there over nobody; 7. then Ivy, to the other one.
  EXPECT_NEAR(Wish(g + "JustinSand", g + "JustinSand/ThinkBapbenh", "Justin (seesaw)", 2) - ivyInSand, 0.0, kTol);
  ExpectHintTo(g + "JustinSand", g + "Seesaw/Plank/SeatLeft");
  EXPECT_GT(Get(g + "JustinSand").Position().x, Get(g + "IvySand").Position().x) << "Ivy is not on his way";
  const double justinOnSeesaw = Carry(g + "JustinSand", g + "Seesaw/Plank/SeatLeft", "Justin on the seesaw", [&] { return On(g + "Seesaw/Plank/JustinSeesaw"); });
  EXPECT_NEAR(Wish(g + "IvySand", g + "IvySand/ThinkBapbenh", "Ivy (seesaw)", 2) - justinOnSeesaw, 0.0, kTol);
  ExpectHintTo(g + "IvySand", g + "Seesaw/Plank/SeatRight");
  const double seesaw = Carry(g + "IvySand", g + "Seesaw/Plank/SeatRight", "Ivy and Justin on the seesaw", [&] { return On(g + "Seesaw/Plank/IvySeesaw"); });
  EXPECT_EQ(state("Seesaw"), 1);

  // 8. 4 s later Bella stops swinging and wants the sandpit.
  const std::string bellaSwing = g + "SwingBella/BellaSwing";
  EXPECT_NEAR(Wish(bellaSwing, bellaSwing + "/ThinkBaicat", "Bella (sandpit)", 5) - seesaw, 4.0, kTol);
  EXPECT_EQ(state("SwingBella"), 0);
  EXPECT_EQ(state("Seesaw/Plank/IvySeesaw"), 0) << "both stand on the seesaw";
  const std::string bella = g + "SandArea/BellaSand";
  const double bellaInSand = Carry(bellaSwing, g + "SandpitBella", "Bella in the sandpit", [&] { return On(bella); });
  EXPECT_TRUE(Exists(g + "SandpitBella")) << "the sandpit stays";
  auto* castle = Get(bella).GetComponent<game::BellaXaylaudai>();

  // The sandcastle. The bucket 2 s + 1 s later; it ignores the castle place before its first drop.
  EXPECT_NEAR(Wish(g + "Bucket", bella + "/ThinkXocat", "the bucket", 3) - bellaInSand, 2.0, kTol);
  ExpectHintTo(g + "Bucket", g + "BucketSpot");
  const engine::Vec2 bucketHome = Get(g + "Bucket").Position();
  DragBetween(g + "Bucket", g + "CastleSpot");
  Step("the bucket goes home", [&] { return Touchable(Get(g + "Bucket")); }, 2);
  EXPECT_NEAR(Get(g + "Bucket").Position().x, bucketHome.x, 1e-3);
  EXPECT_TRUE(Exists(g + "CastleSpot"));
  const engine::Vec2 side = Get(g + "BucketSpot").Position();
  const double bucketAtBella = Carry(g + "Bucket", g + "BucketSpot", "the bucket at Bella's side", [&] { return !Exists(g + "BucketSpot"); });
  EXPECT_NEAR(Get(g + "Bucket").Position().x, side.x, 1e-3);
  EXPECT_EQ(state("SandArea/BellaSand"), 1);

  // The shovel 3 s + 1 s later; five scoops raise the sand by 0.06 each.
  EXPECT_NEAR(Wish(g + "Shovel", bella + "/ThinkXeng", "the shovel", 4) - bucketAtBella, 3.0, kTol);
  const float sandY = Get(g + "Bucket/Sand").Position().y;
  Carry(g + "Shovel", g + "ShovelSpot", "Bella scoops", [&] { return state("SandArea/BellaSand") == 2; });
  EXPECT_FALSE(Exists(g + "Shovel"));
  const double filled = Step("five scoops", [&] { return castle->countfill == 5; }, 10);
  EXPECT_NEAR(Get(g + "Bucket/Sand").Position().y - sandY, 0.30, 1e-3);
  game.RunSeconds(1.5);
  EXPECT_EQ(castle->countfill, 5) << "the smile ends the scooping";

  // The bucket again, its hand now showing the castle place.
  EXPECT_NEAR(Wish(g + "Bucket", bella + "/ThinkXocat2", "the bucket again", 3) - filled, 3.0, kTol);
  ExpectHintTo(g + "Bucket", g + "CastleSpot");
  // Waking beside the castle place, the bucket waits for the child's drag.
  game.RunSeconds(2.f);
  EXPECT_TRUE(Exists(g + "Bucket")) << "the bucket turned itself out";
  EXPECT_TRUE(Touchable(Get(g + "Bucket")));
  Carry(g + "Bucket", g + "CastleSpot", "Bella turns the bucket out", [&] { return state("SandArea/BellaSand") == 3; });
  EXPECT_FALSE(Exists(g + "Bucket"));
  Step("the castle shows", [&] { return On(g + "Laudaicat"); }, 3);
  Snapshot("the bucket turned out");
  game.RunSeconds(0.3f);
  Snapshot("the bucket lifted");
  const double built = Step("Bella builds", [&] { return state("Laudaicat") == 1; }, 8);
  EXPECT_EQ(state("SandArea/BellaSand"), 4);
  EXPECT_NEAR(Get(bella).LocalPosition().x, castle->buildX, 1e-3);
  const double done = Step("the castle is built", [&] { return state("SandArea/BellaSand") == 1; }, 6);
  EXPECT_NEAR(done - built, 5.0, kTol);

  // Ivy and Justin leave the seesaw 3 s later; Justin wants the castle 2 s + 1 s after.
  const double off = Step("off the seesaw", [&] { return On(g + "JustinOff"); }, 4);
  EXPECT_NEAR(off - done, 3.0, kTol);
  EXPECT_NEAR(Get(bella).LocalPosition().x, castle->asideX, 1e-3);
  EXPECT_EQ(state("Seesaw"), 0);
  EXPECT_TRUE(On(g + "IvyWatch"));
  EXPECT_FALSE(Exists(g + "Seesaw/Plank/IvySeesaw"));
  EXPECT_FALSE(Exists(g + "Seesaw/Plank/JustinSeesaw"));
  EXPECT_NEAR(Wish(g + "JustinOff", g + "JustinOff/ThinkLaudai", "Justin (castle)", 3) - off, 2.0, kTol);
  const double atCastle = Carry(g + "JustinOff", g + "CastleSpotJustin", "Justin at the castle", [&] { return On(g + "JustinCastle"); });

  // The flags 1 s later; the knock-over; Bella sad 4 s later and touchable 3 s after.
  EXPECT_NEAR(Step("the flags are laid out", [&] { return On(g + "Flag1") && On(g + "Flag2") && On(g + "Flag3"); }, 2) - atCastle, 1.0, kTol);
  const double knock = Step("Justin knocks the castle over", [&] { return state("Laudaicat") == 2; }, 4);
  EXPECT_EQ(state("JustinCastle"), 3);
  EXPECT_NEAR(Step("Bella is sad", [&] { return state("SandArea/BellaSand") == 7; }, 5) - knock, 4.0, kTol);
  EXPECT_EQ(state("JustinCastle"), 1);
  const double sad = At("Bella is sad");
  EXPECT_NEAR(Step("Bella can be comforted", [&] { return Touchable(Get(bella)); }, 4) - sad, 3.0, kTol);
  EXPECT_TRUE(On(bella + "/HelpDrag"));
  Step("the hold is asked for", [&] { return Prompts(bella) == 1; }, 1);

  // The comforting hold: 2 s is not enough; a paused clock counts nothing; the time adds up.
  Press(Get(bella));
  Hold(2.f);
  Release();
  EXPECT_NEAR(castle->timedrag, 2.0, 0.05);
  EXPECT_FALSE(castle->Comforted());
  game.World().Time().timeScale = 0;
  Press(Get(bella));
  Hold(3.f);
  Release();
  game.World().Time().timeScale = 1;
  EXPECT_NEAR(castle->timedrag, 2.0, 0.05) << "no time while the clock is 0";
  Press(Get(bella));
  const double comfort = Step("Bella is comforted", [&] { return castle->Comforted(); }, 3);
  Release();
  EXPECT_NEAR(castle->timedrag, 4.0, 0.05);
  EXPECT_FALSE(On(bella + "/HelpDrag"));
  EXPECT_FALSE(Touchable(Get(bella)));
  EXPECT_EQ(state("SandArea/BellaSand"), 1);
  EXPECT_NEAR(Step("the popup", [&] { return On(g + "Popup"); }, 4) - comfort, 3.0, kTol);
  game.RunSeconds(1.f);
  Snapshot("the popup is open");
  ExpectClearOfCornerButtons(g + "Popup");

  // After the popup the castle stands again and the flags go on it: Bella, Justin, Bella.
  const double flag1 = Wish(g + "Flag1", bella + "/ThinkCo1", "flag 1", 6);
  EXPECT_EQ(state("Laudaicat"), 3);
  ExpectHintTo(g + "Flag1", bella + "/FlagSpot");
  const engine::Vec2 flagHome = Get(g + "Flag1").Position();
  DragBetween(g + "Flag1", g + "JustinCastle/FlagSpot");  // the wrong child
  Step("flag 1 goes home", [&] { return Touchable(Get(g + "Flag1")); }, 2);
  EXPECT_NEAR(Get(g + "Flag1").Position().x, flagHome.x, 1e-3);
  Carry(g + "Flag1", bella + "/FlagSpot", "Bella plants flag 1", [&] { return state("SandArea/BellaSand") == 5; });
  const double planted1 = Step("flag 1 on the castle", [&] { return On(g + "Laudaicat/FlagRight"); }, 3);
  EXPECT_GT(planted1, flag1);
  Wish(g + "Flag2", g + "JustinCastle/ThinkCo", "flag 2", 4);
  Carry(g + "Flag2", g + "JustinCastle/FlagSpot", "Justin plants flag 2", [&] { return state("JustinCastle") == 2; });
  Step("flag 2 on the castle", [&] { return On(g + "Laudaicat/FlagLeft"); }, 3);
  Wish(g + "Flag3", bella + "/ThinkCo3", "flag 3", 4);
  Carry(g + "Flag3", bella + "/FlagSpot", "Bella plants flag 3", [&] { return state("SandArea/BellaSand") == 6; });
  Step("flag 3 on the castle", [&] { return On(g + "Laudaicat/FlagMiddle"); }, 3);
  const double lastFlag = Step("Bella's last flag is done", [&] { return state("SandArea/BellaSand") == 1; }, 3);
  EXPECT_NEAR(FinishPopupShows(4) - lastFlag, 2.0, kTol);
}

// Justin may take the other seat than his hand shows: he sits there, and Ivy's
// place and hand become the seat left free; the two change sides for good.
TEST_F(Level4, JustinOnTheOtherSeatSitsThereAndIvyGetsTheFreeOne) {
  const std::string g = "gr/";
  const std::string plank = g + "Seesaw/Plank/";
  PlayToTheSeesaw();
  const engine::Vec2 left = Get(plank + "SeatLeft").Position(), right = Get(plank + "SeatRight").Position();
  // Along the sand first, then up, so he passes nowhere near the other seat.
  Press(Get(g + "JustinSand"));
  MoveTo(engine::Vec2{right.x, -1.8f});
  MoveTo(right);
  Step("Justin on the right seat", [&] { return On(plank + "JustinSeesaw"); }, 0.2f);
  Release();
  EXPECT_NEAR(Get(plank + "JustinSeesaw").Position().x, right.x, 0.05);
  EXPECT_FALSE(Exists(plank + "SeatRight"));
  Step("Ivy can be taken", [&] { return Touchable(Get(g + "IvySand")); }, 2);
  ExpectHintTo(g + "IvySand", plank + "SeatLeft");
  Carry(g + "IvySand", plank + "SeatLeft", "Ivy on the left seat", [&] { return On(plank + "IvySeesaw"); });
  EXPECT_NEAR(Get(plank + "IvySeesaw").Position().x, left.x, 0.05);
  EXPECT_EQ(State(Get(g + "Seesaw")), 1) << "they rock";
  // They get off where they sat.
  EXPECT_GT(Get(g + "JustinOff").Position().x, Get(g + "IvyWatch").Position().x);
}

}  // namespace
