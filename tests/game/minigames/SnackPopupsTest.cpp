// Snack time's popups on small fixtures: the pizza's ingredient controls past
// the end of their lists, an empty list, the close before any ingredient, the
// done button; the drink's recipe with exactly three fruits.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupLamPizza.h"
#include "game/minigames/PopupTaoNuocUong.h"
#include "tests/support/TestGame.h"

namespace {

// The collider starts disabled, so a later true from Awake can only come from the popup having
// woken the object. Awake finds the circle collider through its base type Collider2D.
engine::GameObject* Waiting(engine::World& w, const char* name) {
  auto* o = w.CreateObject(name);
  o->AddComponent<game::ActiveToPlay>();
  o->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
  return o;
}
bool Awake(engine::GameObject* o) { return o->GetComponent<engine::Collider2D>()->Enabled(); }

// Build must run first in each test: it creates the objects the pointers stand for, and they
// belong to the world inside `game`.
struct PizzaPopup : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* popupObject = nullptr;
  engine::GameObject* forJustin = nullptr;
  engine::GameObject* forBella = nullptr;
  engine::GameObject* done = nullptr;
  game::PopupLamPizza* popup = nullptr;

  // `meat` pieces, `veg` pieces and no extras at all.
  void Build(int meat, int veg) {
    auto& w = game.World();
    forJustin = Waiting(w, "PizzaForJustin");
    forJustin->SetActive(false);
    forBella = Waiting(w, "PizzaForBella");
    forBella->SetActive(false);
    done = Waiting(w, "Done");
    popupObject = w.CreateObject("Popup");
    // Kept inactive while the lists and references are filled, so that what the popup does on
    // activation finds them complete.
    popupObject->SetActive(false);
    popup = popupObject->AddComponent<game::PopupLamPizza>();
    popup->root = w.CreateObject("Root", popupObject);
    for (int i = 0; i < meat; ++i) popup->NguyenlieuThit.push_back(Piece("Meat"));
    for (int i = 0; i < veg; ++i) popup->NguyenlieuRau.push_back(Piece("Veg"));
    popup->PizzaForJustin = forJustin;
    popup->PizzaForBella = forBella;
    popup->BtDone = done;
    popupObject->SetActive(true);
    // Covers the 1 s growth with a margin of 0.1 s, so the tests start with the panel at full
    // size.
    game.RunSeconds(1.1f);
  }
  // Needs popup->root to be set already, since the piece becomes its child. It starts hidden, so
  // Shown counts only what the popup has switched on.
  engine::GameObject* Piece(const char* name) {
    auto* o = game.World().CreateObject(name, popup->root.Get());
    o->SetActive(false);
    return o;
  }
  static int Shown(const std::vector<engine::ObjectRef>& pieces) {
    int n = 0;
    for (const auto& p : pieces) n += p.Get()->ActiveSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(PizzaPopup, ControlsPastTheirListOnlyCelebrateAndTheDoneButtonWaitsForAFullPizza) {
  Build(2, 1);
  EXPECT_NEAR(popup->root.Get()->LocalScale().x, 1.f, 0.01f) << "grown in 1 s";
  // Four presses for two pieces: the index must stop at 2, the size of the list, and the two
  // surplus presses leave both the pieces and the index alone.
  for (int i = 0; i < 4; ++i) popup->ShowNguyenlieuThit();
  EXPECT_EQ(Shown(popup->NguyenlieuThit), 2);
  EXPECT_EQ(popup->indexThitShowCurrent, 2);
  popup->ShowNguyenlieuPhugia();  // an empty list: a celebration, nothing shown, no crash
  EXPECT_EQ(popup->indexPhugiaShowCurrent, 0);
  // Meat stands at 2 of 2 and the extras at 0 of 0, which counts as full; only the vegetables, at
  // 0 of 1, hold the button back until the next press.
  EXPECT_FALSE(Awake(done)) << "the vegetables are still missing";
  popup->ShowNguyenlieuRau();
  EXPECT_TRUE(Awake(done));
}

TEST_F(PizzaPopup, ACloseBeforeAnyIngredientStillHandsBothPizzasOver) {
  Build(2, 2);
  popup->ClosePopup();
  popup->ClosePopup();  // a second close while shrinking is ignored
  // No frame has run since the close, so both pizzas must be shown by the call itself. They are
  // not children of the popup, which is why they can still be checked once it is gone.
  EXPECT_TRUE(forJustin->ActiveSelf());
  EXPECT_TRUE(forBella->ActiveSelf());
  EXPECT_FALSE(Awake(forJustin)) << "Justin's pizza wakes when the panel has shrunk";
  game.RunSeconds(1.1f);
  EXPECT_EQ(game.Find("Popup"), nullptr);
  EXPECT_TRUE(Awake(forJustin));
  EXPECT_FALSE(Awake(forBella)) << "Bella's waits for her own wish";
}

TEST(DrinkPopup, WithExactlyThreeFruitsTheRecipeIsAllOfThemInThreeSlots) {
  testsupport::TestGame game;
  auto& w = game.World();
  auto* popupObject = w.CreateObject("Popup");
  popupObject->SetActive(false);
  auto* popup = popupObject->AddComponent<game::PopupTaoNuocUong>();
  popup->root = w.CreateObject("Root", popupObject);
  const char* names[] = {"props/apple", "props/banana", "props/orange"};
  std::vector<game::DrapHoaqua*> fruits;
  for (const char* name : names) {
    // The lists run in parallel: entry i of the pictures, fruits and inside copies belongs to the
    // same fruit, and the loop below relies on that order.
    popup->imgsIcon.push_back(name);
    auto* fruit = w.CreateObject(name, popup->root.Get());
    fruits.push_back(fruit->AddComponent<game::DrapHoaqua>());
    popup->ItemsDrap.push_back(fruit);
    popup->OJCloneShow.push_back(w.CreateObject("Inside", popup->root.Get()));
    popup->ItemsNeedShow.push_back(fruit);
    popup->imgsMix.push_back(w.CreateObject("Slot", popup->root.Get())->AddComponent<engine::SpriteRenderer>());
  }
  // No frame runs between this and the checks, so the recipe has to be drawn during the
  // activation.
  popupObject->SetActive(true);
  // Sets are used because the draw may come in any order. They also reveal repeats: slots 0, 1, 1
  // would collapse to {0, 1} and fail the comparison.
  std::set<int> slots;
  std::set<std::string> card;
  for (std::size_t i = 0; i < fruits.size(); ++i) {
    EXPECT_TRUE(fruits[i]->IsCheck) << names[i];
    EXPECT_EQ(fruits[i]->CloneShow.Get(), popup->OJCloneShow[i].Get());
    slots.insert(fruits[i]->index);
    card.insert(popup->imgsMix[i].Get()->sprite.name);
    EXPECT_TRUE(popup->imgsIcon[i].empty()) << "a drawn picture is emptied";
  }
  EXPECT_EQ(slots, (std::set<int>{0, 1, 2}));
  EXPECT_EQ(card, (std::set<std::string>{"props/apple", "props/banana", "props/orange"}));
}

}  // namespace
