// Level 5 from its real scene file to the finish popup, by scripted touches:
// Bella's and Ivy's juice (the blender's recipe drawn under the fixture's
// fixed seed, a wrong fruit refused, the lid, the power button, the 4 s run),
// Justin's and Bella's pizza (every topping, then the tick), Ivy's banana and
// Justin's apple (first dropped on the wrong child), then the finish popup.
#include <algorithm>
#include <functional>
#include <set>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/PopupTaoNuocUong.h"
#include "tests/support/CornerButtons.h"
#include "tests/support/LevelFixture.h"

namespace {

struct Level5 : testsupport::LevelFixture {
  Level5() : LevelFixture(5) {}

  const std::string D = "DrinkPopup/Root/Board/";
  const std::string P = "PizzaPopup/Root/Board/";
  const std::vector<std::string> fruits{"Apple", "Banana", "Strawberry", "Orange", "Grapes", "Watermelon"};

  // A child's drop zone: the middle of the body, not the feet.
  static engine::Vec2 Middle(const engine::GameObject& child) { return child.Position() + engine::Vec2{0, 1.0f}; }
  static float Distance(engine::Vec2 a, engine::Vec2 b) { return (a - b).Length(); }
  // Picks `item` up and puts it straight down on `target` (no path across other things).
  void DropOn(engine::GameObject& item, engine::PointerTarget target) {
    Press(item);
    MoveTo(target);
    Hold(0.1f);
    Release();
  }
  const game::DrapHoaqua* Fruit(const std::string& name) const {
    return Exists(D + name) ? Get(D + name).GetComponent<game::DrapHoaqua>() : nullptr;
  }
  std::string Spoken(const engine::GameObject& who) const {
    auto* source = who.GetComponent<engine::AudioSource>();
    return source && source->IsPlaying() ? source->clip.name : "";
  }
  // A gift wakes `wake` s after its child's wish; dragged onto the child it is taken.
  // Picks `item` up, puts it on `target` and measures when `taken` happens
  // there, before letting go.
  double PutOn(engine::GameObject& item, engine::PointerTarget target, const std::string& name,
               const std::function<bool()>& taken) {
    Press(item);
    MoveTo(target);
    double at = Step(name, taken, 1);
    Release();
    return at;
  }
  // A board, a bubble or a gift drawn under or against the home and replay
  // buttons hides them and takes presses meant for them.
  void ExpectClearOfCornerButtons(const std::string& path) {
    std::string button;
    const float gap = testsupport::GapToCornerButtons(game, Get(path), &button);
    EXPECT_GE(gap, testsupport::kCornerClearance) << path << " is " << gap << " units from " << button;
  }
  double Give(const std::string& gift, const std::string& child, double wishAt, double wake) {
    auto& item = Get("Room/" + gift);
    EXPECT_NEAR(Step(gift + " wakes", [&] { return Touchable(item); }, 3) - wishAt, wake, 0.05);
    return PutOn(item, Middle(Get("Room/" + child)), child + " takes " + gift, [&] { return !Exists("Room/" + gift); });
  }
};

TEST_F(Level5, PlaysTheSixWishesToTheFinishPopup) {
  auto& room = Get("Room");
  auto& bella = Get("Room/Bella");
  auto& ivy = Get("Room/Ivy");
  auto& justin = Get("Room/Justin");
  auto& btFruit = Get("Room/BtFruit");

  // Bella's juice wish opens the level; 1.5 s later the view zooms onto the
  // fruit area, whose button wakes 2 s after that.
  double wish = Step("Bella wishes for juice", [&] { return Get("Room/BellaThinkJuice").ActiveInHierarchy(); }, 1);
  double zoom = Step("the view zooms onto the fruit area", [&] { return State(room) == 1; }, 3);
  EXPECT_NEAR(zoom - wish, 1.5, 0.05);
  EXPECT_NEAR(Step("the fruit button wakes", [&] { return Touchable(btFruit); }, 3) - zoom, 2.0, 0.05);
  ExpectClearOfCornerButtons("Room/BellaThinkJuice");

  Tap(btFruit);
  Step("the drink popup opens", [&] { return Get("DrinkPopup").ActiveSelf(); }, 1);
  EXPECT_FALSE(btFruit.ActiveSelf()) << "a used button leaves the room";

  // The recipe: three different fruits, on the card in slot order, the same
  // under the same seed every time.
  std::vector<std::string> recipe(3), wrong;
  for (const auto& name : fruits) {
    const auto* fruit = Fruit(name);
    ASSERT_NE(fruit, nullptr) << name;
    if (!fruit->IsCheck) {
      wrong.push_back(name);
      continue;
    }
    ASSERT_TRUE(fruit->index >= 0 && fruit->index < 3) << name;
    EXPECT_EQ(recipe[static_cast<std::size_t>(fruit->index)], "") << "two fruits in slot " << fruit->index;
    recipe[static_cast<std::size_t>(fruit->index)] = name;
    EXPECT_TRUE(fruit->CloneShow.Get() != nullptr) << name << " has its picture inside the blender";
  }
  ASSERT_EQ(wrong.size(), 3u);
  EXPECT_EQ(std::set<std::string>(recipe.begin(), recipe.end()).size(), 3u);
  EXPECT_EQ(recipe, (std::vector<std::string>{"Apple", "Strawberry", "Watermelon"})) << "the fixed seed's recipe";
  for (int slot = 0; slot < 3; ++slot) {
    auto* card = Get(D + "Card/Slot" + std::to_string(slot)).GetComponent<engine::SpriteRenderer>();
    std::string expected = "props/" + recipe[static_cast<std::size_t>(slot)];
    for (auto& c : expected) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(card->sprite.name, expected) << "card slot " << slot;
  }

  // A wrong fruit is refused with Bella's voice and goes home, still in play.
  auto& mouth = Get(D + "Blender/Mouth");
  auto& stranger = Get(D + wrong[0]);
  Step("the fruits wake", [&] { return Touchable(stranger); }, 6);
  ExpectClearOfCornerButtons("DrinkPopup/Root");
  for (const auto& name : wrong) EXPECT_FALSE(Get(D + name + "/Hint").ActiveSelf()) << "no hand points at " << name;
  // One hand at a time, on a fruit the card asks for.
  auto hands = [&] {
    std::vector<std::string> showing;
    for (const auto& name : fruits)
      if (Exists(D + name) && Get(D + name + "/Hint").ActiveInHierarchy()) showing.push_back(name);
    return showing;
  };
  ASSERT_EQ(hands().size(), 1u);
  EXPECT_TRUE(Fruit(hands()[0])->IsCheck) << hands()[0];
  const engine::Vec2 home = stranger.Position();
  DropOn(stranger, mouth);
  EXPECT_TRUE(Exists(D + wrong[0])) << "a wrong fruit stays";
  EXPECT_EQ(Spoken(bella), "voice/bella/not_that_fruit");
  Step("the wrong fruit goes home", [&] { return Distance(stranger.Position(), home) < 0.05f && Touchable(stranger); }, 2);

  // The recipe fruits go in (in an order of their own), each shown inside the jar.
  double lastFruit = 0;
  for (const char* slotOrder : {"2", "0", "1"}) {
    const std::string name = recipe[static_cast<std::size_t>(std::stoi(slotOrder))];
    auto& fruit = Get(D + name);
    Step(name + " can be picked up", [&] { return Touchable(fruit); }, 2);
    auto* clone = Fruit(name)->CloneShow.Get();
    auto& tick = Get(D + "Card/Slot" + slotOrder + "/Tick");
    EXPECT_FALSE(tick.ActiveSelf()) << "slot " << slotOrder << " is ticked before its fruit is in";
    lastFruit = PutOn(fruit, mouth, name + " goes into the blender", [&] { return !Exists(D + name); });
    EXPECT_TRUE(clone->ActiveSelf()) << name << " shows inside the jar";
    EXPECT_TRUE(tick.ActiveInHierarchy()) << "the card ticks " << name << " off";
    game.RunFrames(1);
    const std::size_t left = static_cast<std::size_t>(std::count_if(
        recipe.begin(), recipe.end(), [&](const std::string& f) { return Exists(D + f); }));
    EXPECT_EQ(hands().size(), std::min<std::size_t>(left, 1)) << "one hand while a recipe fruit is left";
  }
  auto& blender = Get(D + "Blender");
  auto& power = Get(D + "Blender/Power");
  double lid = Step("the lid closes", [&] { return State(blender) == 1; }, 3);
  EXPECT_NEAR(lid - lastFruit, 2.0, 0.05);
  EXPECT_NEAR(Step("the power button wakes", [&] { return Touchable(power); }, 3) - lid, 2.5, 0.05);
  Tap(power);
  double run = Step("the blender runs", [&] { return State(blender) == 2; }, 1);
  EXPECT_EQ(Spoken(blender), "sfx/blender");
  double ran = Step("the blender stops", [&] { return Spoken(blender).empty(); }, 5);
  EXPECT_NEAR(ran - run, 4.0, 0.05);
  double closed = Step("the drink popup is gone", [&] { return !Exists("DrinkPopup"); }, 4);
  EXPECT_NEAR(closed - ran, 3.0, 0.05);  // 2 s, then 1 s of shrinking
  Step("the view zooms back", [&] { return State(room) == 2; }, 0.1f);
  EXPECT_FALSE(Touchable(Get("Room/CupIvy"))) << "Ivy's cup waits for Ivy's wish";

  // Bella drinks for 4 s; then Ivy wishes and drinks.
  double took = Give("CupBella", "Bella", closed, 1.0);
  EXPECT_EQ(State(bella), 2);
  wish = Step("Ivy wishes for juice", [&] { return Get("Room/IvyThinkJuice").ActiveInHierarchy(); }, 5);
  EXPECT_NEAR(wish - took, 4.0, 0.05);
  ExpectClearOfCornerButtons("Room/IvyThinkJuice");
  took = Give("CupIvy", "Ivy", wish, 1.0);
  EXPECT_EQ(State(ivy), 2);

  // Justin's pizza: the zoom onto the pizza area, the button 2 s later.
  wish = Step("Justin wishes for pizza", [&] { return Get("Room/JustinThinkPizza").ActiveInHierarchy(); }, 5);
  EXPECT_NEAR(wish - took, 4.0, 0.05);
  zoom = Step("the view zooms onto the pizza area", [&] { return State(room) == 3; }, 3);
  EXPECT_NEAR(zoom - wish, 1.5, 0.05);
  auto& btPizza = Get("Room/BtPizza");
  EXPECT_NEAR(Step("the pizza button wakes", [&] { return Touchable(btPizza); }, 3) - zoom, 2.0, 0.05);
  ExpectClearOfCornerButtons("Room/JustinThinkPizza");
  Tap(btPizza);
  Step("the pizza popup opens", [&] { return Get("PizzaPopup").ActiveSelf(); }, 1);
  EXPECT_FALSE(btPizza.ActiveSelf()) << "a used button leaves the room";

  // Every topping, one tap a piece; the tick wakes once the pizza is full.
  auto& tick = Get(P + "Done");
  // One hand at a time, on the first bowl whose kind is not yet on the pizza.
  auto bowlHands = [&] {
    std::vector<std::string> showing;
    for (const char* b : {"BowlMeat", "BowlVeg", "BowlExtra"})
      if (Get(P + b + "/Hint").ActiveInHierarchy()) showing.push_back(b);
    return showing;
  };
  Hold(1.f);  // the panel has grown
  ExpectClearOfCornerButtons("PizzaPopup/Root");
  for (const auto& [bowl, kind] : {std::pair{"BowlMeat", "Meat"}, {"BowlVeg", "Veg"}, {"BowlExtra", "Extra"}})
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(Touchable(tick)) << "the tick waits for a full pizza";
      EXPECT_EQ(bowlHands(), std::vector<std::string>{bowl});
      Hold(0.3f);
      Tap(Get(P + bowl));
      const std::string piece = P + "Pizza/" + kind + std::to_string(i);
      Step(piece + " is on the pizza", [&] { return Get(piece).ActiveSelf(); }, 1);
    }
  Step("the tick wakes", [&] { return Touchable(tick); }, 1);
  Tap(tick);
  closed = Step("the pizza popup is gone", [&] { return !Exists("PizzaPopup"); }, 2);
  EXPECT_EQ(State(room), 4) << "the view zooms back";
  EXPECT_FALSE(Touchable(Get("Room/PizzaBella"))) << "Bella's pizza waits for her wish";

  // Justin eats for 8 s, four bites that finish the pizza in his hands.
  auto& justinsPizza = Get("Room/PizzaJustin");
  Step("Justin's pizza wakes", [&] { return Touchable(justinsPizza); }, 1);
  took = PutOn(justinsPizza, Middle(justin), "Justin takes his pizza", [&] { return !Exists("Room/PizzaJustin"); });
  EXPECT_EQ(State(justin), 2);
  EXPECT_TRUE(Get("Room/Justin/PizzaInHands").ActiveSelf());
  wish = Step("Bella wishes for pizza", [&] { return Get("Room/BellaThinkPizza").ActiveInHierarchy(); }, 9);
  EXPECT_NEAR(wish - took, 8.0, 0.05);
  EXPECT_NEAR(Get("Room/Justin/PizzaInHands").LocalScale().x, 0.0, 0.01) << "four bites";

  ExpectClearOfCornerButtons("Room/BellaThinkPizza");
  took = Give("PizzaBella", "Bella", wish, 1.0);
  EXPECT_EQ(State(bella), 3);
  wish = Step("Ivy wishes for a fruit", [&] { return Get("Room/IvyThinkFruit").ActiveInHierarchy(); }, 9);
  EXPECT_NEAR(wish - took, 8.0, 0.05);

  // Ivy's banana: her eating clip ends in the hand-over to Justin.
  ExpectClearOfCornerButtons("Room/IvyThinkFruit");
  took = Give("Banana", "Ivy", wish, 1.0);
  wish = Step("Justin wishes for a fruit", [&] { return Get("Room/JustinThinkFruit").ActiveInHierarchy(); }, 4);
  EXPECT_NEAR(wish - took, 3.0, 0.1);

  // Justin's apple, first dropped on Ivy: refused, it goes home and waits.
  ExpectClearOfCornerButtons("Room/JustinThinkFruit");
  auto& apple = Get("Room/Apple");
  Step("the apple wakes", [&] { return Touchable(apple); }, 2);
  const engine::Vec2 appleHome = apple.Position();
  DropOn(apple, Middle(ivy));
  Step("the apple comes home from Ivy", [&] { return Distance(apple.Position(), appleHome) < 0.05f && Touchable(apple); }, 2);
  took = PutOn(apple, Middle(justin), "Justin takes the apple", [&] { return !Exists("Room/Apple"); });
  // 3 s of eating, then 2 s to the finish screen.
  EXPECT_GT(FinishPopupShows(8) - took, 5.0 - 0.1);
}

}  // namespace
