// The arrange-the-items popups: reveal once, finish when every step is done
// (in any order), hide and wake the icon after an early close.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopUpXephinh.h"
#include "game/minigames/PopupDone.h"
#include "game/minigames/PopupXepdo.h"
#include "tests/support/TestGame.h"

namespace {

// Counts the hand-overs a finished packing popup gives its table step.
struct TableStep : engine::Component, game::PopupDone {
  // A count rather than a flag, so a popup that hands over twice is caught too.
  int done = 0;
  void PopupFinished() override { ++done; }
  static void Reflect(engine::TypeBuilder<TableStep>&) {}
};

struct Packing : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* popupObject = nullptr;
  game::PopupXepdo* popup = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* place = nullptr;
  engine::GameObject* item = nullptr;
  engine::GameObject* close = nullptr;
  engine::GameObject* icon = nullptr;
  TableStep* table = nullptr;

  void SetUp() override {
    engine::Registry::Register<TableStep>("TableStep");
    auto& w = game.World();
    auto* tableObject = w.CreateObject("Table");
    table = tableObject->AddComponent<TableStep>();
    icon = w.CreateObject("Icon");
    icon->AddComponent<game::ActiveToPlay>();
    // Starts switched off, so finding it enabled later shows that the popup woke the icon.
    icon->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
    popupObject = w.CreateObject("Popup");
    // The popup stays inactive while its fields are filled in below; Open() is what switches it
    // on.
    popupObject->SetActive(false);
    panel = w.CreateObject("Panel", popupObject);
    place = w.CreateObject("Place", panel);
    item = w.CreateObject("Item", panel);
    close = w.CreateObject("Close", panel);
    // Hidden at the start, so each reveal can be seen to come from the popup.
    for (auto* o : {place, item, close}) o->SetActive(false);
    popup = popupObject->AddComponent<game::PopupXepdo>();
    popup->root = panel;
    popup->Targets = {place};
    popup->Items = {item};
    popup->BtClose = close;
    popup->IsDoneSteps = {false, false, false};
    popup->MyIcon = icon->GetComponent<game::ActiveToPlay>();
    // The object that carries TableStep; the finished popup is expected to reach its PopupFinished
    // through this.
    popup->grDondo = tableObject;
  }
  // The object is switched on before it is told to grow, as SetUp leaves it inactive.
  void Open() {
    popupObject->SetActive(true);
    popup->ZoomOut();
  }
};

TEST_F(Packing, GrowsThenRevealsPlacesItemsAndCloseButtonOnce) {
  Open();
  game.RunFrames(1);
  EXPECT_LT(panel->LocalScale().x, 0.2f);
  game.RunSeconds(1.05f);
  EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3f);
  EXPECT_TRUE(place->ActiveSelf());
  // The reveals come in turn: the place with the end of the growth, the item within two more
  // frames, the close button later still, inside the next two seconds.
  game.RunFrames(2);
  EXPECT_TRUE(item->ActiveSelf());
  EXPECT_FALSE(close->ActiveSelf());
  game.RunSeconds(2.f);
  EXPECT_TRUE(close->ActiveSelf());
}

TEST_F(Packing, StepsInAnyOrderFinishOneSecondAfterTheLastThenTheTableHears) {
  Open();
  game.RunSeconds(1.5f);
  // Marks the last step before the first and leaves out step 1, so neither order nor the highest
  // index can pass for completion.
  for (int step : {2, 0}) popup->DoneStepIndex(step);
  // Longer than the one-second delay, so a check that wrongly took two of three for done would
  // have shrunk the panel by now.
  game.RunSeconds(1.2f);
  EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3f) << "one step still to do";
  popup->DoneStepIndex(1);
  // 0.9 s and then 0.2 s more bracket the one-second delay: still full size at 0.9, shrinking at
  // 1.1.
  game.RunSeconds(0.9f);
  EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3f);
  game.RunSeconds(0.2f);
  EXPECT_LT(panel->LocalScale().x, 1.f) << "shrinking a second after the last step";
  game.RunSeconds(1.f);
  EXPECT_EQ(table->done, 1);
  EXPECT_EQ(game.Find("Popup"), nullptr);
}

TEST_F(Packing, AnEarlyCloseHidesWakesTheIconAndKeepsProgress) {
  Open();
  game.RunSeconds(1.2f);  // grown; the close button's reveal is still pending
  popup->DoneStepIndex(0);
  popup->ZoomIn();
  game.RunSeconds(1.1f);
  EXPECT_FALSE(popupObject->ActiveSelf());
  EXPECT_TRUE(icon->GetComponent<engine::Collider2D>()->Enabled());
  // Closing with steps left is not finishing, so the table must hear nothing.
  EXPECT_EQ(table->done, 0);
  // Reopened: what was done stays done; the cancelled reveal does not come back.
  Open();
  // In the first test the button was out after about 3 s, so 3.5 s leaves time for a reveal that
  // had survived the close.
  game.RunSeconds(3.5f);
  EXPECT_TRUE(popup->IsDoneSteps[0]);
  EXPECT_FALSE(close->ActiveSelf());
}

TEST_F(Packing, TheLastStepAndACloseWithinTheSecondStillFinish) {
  Open();
  game.RunSeconds(1.2f);
  for (int step : {0, 1, 2}) popup->DoneStepIndex(step);
  // Well inside the second, so the check queued by the last step has not run yet.
  game.RunSeconds(0.3f);
  popup->ZoomIn();  // cancels the pending check; the check after the shrink finds all done
  // This ends 1.4 s after the last step, past the time of the cancelled check. A count of exactly
  // 1 shows that the two checks did not both hand over.
  game.RunSeconds(1.1f);
  EXPECT_EQ(table->done, 1);
}

// No step list is set and no step is ever reported, so the close alone has to lead to the finish.
TEST(Shapes, NoStepsCountsAsDoneAndTheThirdGroupFollowsTwoSecondsLater) {
  testsupport::TestGame game;
  auto& w = game.World();
  auto* gr2 = w.CreateObject("Gr2");
  auto* gr3 = w.CreateObject("Gr3");
  gr3->SetActive(false);
  auto* popupObject = w.CreateObject("Shapes");
  popupObject->SetActive(false);  // as a scene builds it: fields first, then the wake
  auto* panel = w.CreateObject("Panel", popupObject);
  auto* popup = popupObject->AddComponent<game::PopUpXephinh>();
  popup->root = panel;
  popup->gr2 = gr2;
  popup->gr3 = gr3;
  popupObject->SetActive(true);
  game.RunFrames(1);
  EXPECT_NEAR(panel->LocalScale().x, 0.1f, 1e-4f) << "small from its wake";
  popup->ZoomOut();
  game.RunSeconds(1.05f);
  EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3f);
  popup->ZoomIn();
  game.RunSeconds(0.75f);
  // Here the popup object itself ends at exactly 0, while the growth was read from its panel.
  EXPECT_EQ(popupObject->LocalScale().x, 0.f);
  // Counted from the close, this reaches 2.65 s and the next wait 2.85 s. The third group has to
  // appear between the two, two seconds after a shrink of roughly 0.7 s.
  game.RunSeconds(1.9f);
  EXPECT_FALSE(gr3->ActiveSelf());
  game.RunSeconds(0.2f);
  EXPECT_TRUE(gr3->ActiveSelf());
  EXPECT_EQ(game.Find("Gr2"), nullptr);
}

}  // namespace
