// Outfit slots and buttons: stored looks restored at wake, linked slots, the
// paused clock, and even choices locked behind a rewarded advert for good.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads/MyAdsManager.h"
#include "game/base/ParentalGate.h"
#include "game/base/Settings.h"
#include "game/characters/ChangeDuoi.h"
#include "game/characters/ChangeModelWithIndex.h"
#include "game/characters/ItemManager.h"
#include "game/characters/SkinDiana.h"
#include "tests/support/GateAnswer.h"
#include "tests/support/TestGame.h"

namespace {

// Four looks whose index is their place in the list. Index 2 is deliberately empty, a valid choice
// that shows nothing, which differs from an index outside the list such as 9.
std::vector<engine::Sprite> Looks() {
  return {engine::Sprite::Named("a"), engine::Sprite::Named("b"), {}, engine::Sprite::Named("d")};
}

// Each slot is named after its settings key, so a test can store a look under "ShoeL" first and
// then build the slot that wakes with it.
struct Outfits : ::testing::Test {
  testsupport::TestGame game;
  // A slot as a scene builds it: fields first, then the wake.
  game::ItemManager* Slot(const char* name, int indexDefault = 0, game::ItemManager* linked = nullptr) {
    auto* o = game.World().CreateObject(name);
    // The object stays inactive while its fields are filled. Waking it earlier would run the
    // restore with no looks in the list and no linked slot.
    o->SetActive(false);
    // The renderer gets the default look directly, so that look is what remains when the stored
    // index is refused.
    o->AddComponent<engine::SpriteRenderer>()->sprite = Looks()[static_cast<std::size_t>(indexDefault)];
    auto* slot = o->AddComponent<game::ItemManager>();
    slot->CheckSpriteAwake = true;
    slot->imgs = Looks();
    slot->IndexDefault = indexDefault;
    slot->ChildOJ = linked;
    o->SetActive(true);
    return slot;
  }
  static std::string Shown(game::ItemManager* slot) { return slot->GetComponent<engine::SpriteRenderer>()->sprite.name; }
  // Puts a button on one slot and runs a frame, after which its lock badge can be read through
  // lockReward. Every button made here shares the item name "Top", so they differ in their reward
  // key only by index.
  game::ChangeModelWithIndex* Button(game::ItemManager* slot, int index) {
    auto* o = game.World().CreateObject("Button");
    auto* b = o->AddComponent<game::ChangeModelWithIndex>();
    b->Model = {slot};
    b->index = index;
    b->itemName = "Top";
    b->lockRewardPB = {"level1/LockBadge"};
    game.RunFrames(1);
    return b;
  }
};

// Covers the wake first, then changes made by hand. The right shoe must exist before the left one,
// which takes a pointer to it. Nothing is stored for "ShoeR", so its look "d" can only have come
// through the link from the left slot's stored 3.
TEST_F(Outfits, StoredLooksComeBackAtWakeAndALinkedSlotFollows) {
  game::Settings().SetInt("ShoeL", 3);
  game::Settings().SetInt("Broken", 9);  // outside the list: the scene's look stays
  auto* right = Slot("ShoeR");
  auto* left = Slot("ShoeL", 0, right);
  auto* broken = Slot("Broken", 1);
  EXPECT_EQ(Shown(left), "d");
  EXPECT_EQ(Shown(right), "d");
  EXPECT_EQ(Shown(broken), "b");
  left->ChangeItem(1);
  EXPECT_EQ(Shown(right), "b");
  // The linked slot also saves the look under its own name, not just on screen.
  EXPECT_EQ(game::Settings().GetInt("ShoeR", -1), 1);
  left->ChangeItem(2);  // an empty look shows nothing
  EXPECT_TRUE(left->GetComponent<engine::SpriteRenderer>()->sprite.Empty());
  // Stepping goes on from the chosen look: from 2 to 3, then from 3 back to 0 as the list has four
  // entries.
  left->AutoChange();
  EXPECT_EQ(left->index, 3);
  left->AutoChange();
  EXPECT_EQ(left->index, 0) << "after the last look, the first";
}

// Both ways of changing are tried while the clock stands still. Reading the key with a fallback of
// -1 shows that nothing was stored either, so a refused change cannot come back at the next wake.
TEST_F(Outfits, WhileThePauseHoldsNoSlotChanges) {
  auto* slot = Slot("Top");
  game.World().Time().timeScale = 0;
  slot->ChangeItem(1);
  slot->AutoChange();
  EXPECT_EQ(Shown(slot), "a");
  EXPECT_EQ(game::Settings().GetInt("Top", -1), -1);
}

// Here the looks are child objects switched on and off, not sprites. ChangeItem(2) shows "Band"
// but leaves the slot's own index at 0, so the following AutoChange goes to 0 + 1 = 1, shows "Bow"
// and stores 1 under "Clip". An ItemManager slot would have gone on from 2.
TEST_F(Outfits, ChangeDuoiStepsOnFromItsOwnIndexNotFromAChosenLook) {
  auto* holder = game.World().CreateObject("Clip");
  holder->SetActive(false);
  std::vector<engine::ObjectRef> looks;
  for (const char* n : {"None", "Bow", "Band", "Flower"}) looks.emplace_back(game.World().CreateObject(n, holder));
  auto* slot = holder->AddComponent<game::ChangeDuoi>();
  slot->imgs = looks;
  holder->SetActive(true);
  slot->ChangeItem(2);
  EXPECT_TRUE(looks[2]->ActiveSelf());
  EXPECT_FALSE(looks[0]->ActiveSelf());
  slot->AutoChange();
  EXPECT_TRUE(looks[1]->ActiveSelf()) << "from index 0, not from 2";
  EXPECT_EQ(game::Settings().GetInt("Clip", -1), 1);
}

// Three buttons work the same slot in turn, so the order matters: the free one leaves it at index
// 1, the locked one must not move it, and the stepping one then takes it from 1 to 2. The
// stepper's own index 0 plays no part in where the slot lands.
TEST_F(Outfits, OddChoicesAreFreeAndEvenOnesWaitForAWatchedAdvert) {
  auto* slot = Slot("Top");
  auto* free = Button(slot, 1);
  EXPECT_FALSE(free->lockReward->ActiveSelf());
  free->ChangeModel();
  EXPECT_EQ(Shown(slot), "b");
  // No advert manager: a locked choice stays locked and nothing breaks.
  auto* locked = Button(slot, 2);
  EXPECT_TRUE(locked->lockReward->ActiveSelf());
  locked->ChangeModel();
  EXPECT_EQ(Shown(slot), "b");
  EXPECT_TRUE(locked->Locked());
  // An auto-change button shows its badge but needs no advert.
  auto* stepper = Button(slot, 0);
  stepper->IsAutoChange = true;
  stepper->ChangeModel();
  EXPECT_EQ(slot->index, 2);
}

// Follows one locked button through three presses: gate passed with no advert loaded, gate failed
// with an advert ready, and gate passed with the advert watched. Only the last may change the
// slot, the badge and the stored reward.
TEST(OutfitReward, TheGateComesFirstAndAWatchedAdvertUnlocksForGoodAFailedOneChangesNothing) {
  testsupport::TestGame game;
  auto* ads = game.World().CreateObject("Ads")->AddComponent<game::MyAdsManager>();
  (void)ads;
  auto* o = game.World().CreateObject("Top");
  o->AddComponent<engine::SpriteRenderer>();
  auto* slot = o->AddComponent<game::ItemManager>();
  slot->imgs = Looks();
  auto* b = game.World().CreateObject("Button")->AddComponent<game::ChangeModelWithIndex>();
  b->Model = {slot};
  b->index = 2;
  b->itemName = "Top";
  b->lockRewardPB = {"level1/LockBadge"};
  auto& provider = *engine::Platform().simulatedAds;
  // The grown-ups' gate comes first; answered, the advert is asked for.
  auto pressAndAnswer = [&] {
    // An ASSERT that fails in here leaves only the lambda, not the test, so the steps after the
    // call still run.
    b->ChangeModel();
    ASSERT_NE(game::ParentalGate::Open(), nullptr) << "a locked outfit asks the gate first";
    EXPECT_EQ(provider.Overlay().fullScreen, engine::FullScreenAd::None) << "no advert before the gate";
    testsupport::AnswerParentalGate();
    game.RunFrames(1);
  };
  // Not loaded yet: the failure path does nothing.
  pressAndAnswer();
  EXPECT_EQ(provider.Overlay().fullScreen, engine::FullScreenAd::None);
  EXPECT_TRUE(b->Locked());
  game.RunSeconds(3);  // the manager loads its rewarded advert
  // A child who fails the gate keeps the lock, and no advert plays.
  b->ChangeModel();
  game::ParentalGate* gate = game::ParentalGate::Open();
  ASSERT_NE(gate, nullptr);
  // Enters a first digit that is sure to be wrong but still between 1 and 9: a 4 becomes 5, and a
  // 9 wraps round to 1.
  gate->Press(gate->Code()[0] % 9 + 1);
  game.RunSeconds(1);
  EXPECT_EQ(game::ParentalGate::Open(), nullptr);
  EXPECT_EQ(provider.Overlay().fullScreen, engine::FullScreenAd::None);
  EXPECT_TRUE(b->Locked());
  EXPECT_NE(slot->index, 2);
  pressAndAnswer();
  ASSERT_EQ(provider.Overlay().fullScreen, engine::FullScreenAd::Rewarded);
  EXPECT_NE(slot->index, 2) << "nothing until the reward";
  // The advert can be closed only once its button shows, so the test waits for that instead of a
  // fixed time.
  ASSERT_TRUE(game.RunUntil([&] { return provider.Overlay().closeButtonVisible; }, 8));
  provider.TapClose();
  game.RunFrames(2);
  // The choice that was pressed is applied by the reward itself, without another press on the
  // button.
  EXPECT_EQ(slot->index, 2);
  EXPECT_FALSE(b->lockReward->ActiveSelf());
  // The key is built from the item name and the index, "Top" and 2. This stored 1 is what makes
  // the unlock last beyond the running scene.
  EXPECT_EQ(game::Settings().GetInt("RewardTop_2", 0), 1);
  EXPECT_FALSE(b->Locked());
}

// The list follows the order in which the children were made, so "Red" is at 0 and "Blue" at 1,
// and the skin's name is taken from the parent object.
TEST(Skins, FillDataListsTheParentsChildrenInOrder) {
  testsupport::TestGame game;
  auto* parent = game.World().CreateObject("Wardrobe");
  for (const char* n : {"Red", "Blue"}) game.World().CreateObject(n, parent);
  auto* skins = game.World().CreateObject("Skins")->AddComponent<game::SkinDiana>();
  skins->Parent = parent;
  skins->FillData();
  EXPECT_EQ(skins->NameSkin, "Wardrobe");
  ASSERT_EQ(skins->skins.size(), 2u);
  EXPECT_EQ(skins->skins[1]->Name(), "Blue");
}

}  // namespace
