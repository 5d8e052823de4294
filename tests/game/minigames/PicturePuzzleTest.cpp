// The picture puzzle's and the flower vase's popups on small fixtures: the
// close that races the last piece's check, an empty flag list, the early close
// and reopening, and a vase with no steps.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/minigames/PopupGhepHoa.h"
#include "game/minigames/PopupGheptranh.h"
#include "tests/support/TestGame.h"

namespace {

struct PicturePuzzle : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* popupObject = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* icon = nullptr;
  engine::GameObject* next = nullptr;
  engine::GameObject* drawing = nullptr;
  game::PopupGheptranh* popup = nullptr;

  static engine::GameObject* Step(engine::World& w, const char* name) {
    auto* o = w.CreateObject(name);
    o->AddComponent<game::ActiveToPlay>();
    o->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
    return o;
  }
  static bool Awake(engine::GameObject* o) { return o->GetComponent<engine::Collider2D>()->Enabled(); }

  void Build(int pieces) {
    auto& w = game.World();
    icon = Step(w, "Icon");
    next = Step(w, "NextIcon");
    drawing = w.CreateObject("Drawing");
    drawing->SetActive(false);
    popupObject = w.CreateObject("Popup");
    popupObject->SetActive(false);
    panel = w.CreateObject("Panel", popupObject);
    popup = popupObject->AddComponent<game::PopupGheptranh>();
    popup->root = panel;
    popup->IsDoneSteps.assign(static_cast<std::size_t>(pieces), false);
    popup->MyIconUse = icon->GetComponent<game::ActiveToPlay>();
    popup->NextIconUse = next->GetComponent<game::ActiveToPlay>();
    popup->IconDraw = drawing;
  }
  void Open() {
    popupObject->SetActive(true);
    popup->ZoomOut();
    game.RunSeconds(1.1f);
  }
  void ExpectFinished() {
    EXPECT_EQ(popupObject->LocalScale().x, 0.f);
    game.RunSeconds(2.1f);
    EXPECT_EQ(game.Find("Popup"), nullptr);
    EXPECT_EQ(game.Find("Icon"), nullptr);
    EXPECT_TRUE(drawing->ActiveSelf());
    EXPECT_TRUE(Awake(next));
  }
};

TEST_F(PicturePuzzle, ACloseWithinTheSecondAfterTheLastPieceStillFinishes) {
  Build(2);
  Open();
  EXPECT_NEAR(panel->LocalScale().x, 1.f, 1e-3);
  popup->DoneStepIndex(0);
  popup->DoneStepIndex(1);
  game.RunSeconds(0.5f);
  popup->ZoomIn();  // the pending check is cancelled; the one after the shrink finishes
  EXPECT_FALSE(popup->IsInvoking("CheckDoneGrAfterFinishStep"));
  game.RunSeconds(0.75f);
  ExpectFinished();
}

TEST_F(PicturePuzzle, AnEmptyFlagListFinishesAtTheFirstClose) {
  Build(0);
  Open();
  popup->ZoomIn();
  game.RunSeconds(0.75f);
  ExpectFinished();
}

TEST_F(PicturePuzzle, AnEarlyCloseHidesKeepsTheProgressAndWakesTheIcon) {
  Build(2);
  Open();
  popup->DoneStepIndex(0);
  game.RunSeconds(1.1f);  // the check after the piece finds one still to do
  EXPECT_EQ(panel->LocalScale().x, 1.f);
  popup->ZoomIn();
  popup->ZoomIn();  // a second tap on close while shrinking changes nothing
  game.RunSeconds(0.75f);
  EXPECT_FALSE(popupObject->ActiveSelf());
  EXPECT_TRUE(Awake(icon));
  EXPECT_FALSE(Awake(next));
  EXPECT_NEAR(panel->LocalScale().x, 0.1f, 1e-3);

  Open();  // grows again from 0.1; the placed piece still counts
  EXPECT_EQ(popup->IsDoneSteps, (std::vector<bool>{true, false}));
  popup->DoneStepIndex(1);
  game.RunSeconds(1.0f + 0.75f);
  ExpectFinished();
}

TEST(FlowerPopup, WithNoStepsItFinishesFromTheFirstShow) {
  testsupport::TestGame game;
  auto& w = game.World();
  auto* popupObject = w.CreateObject("Vase");
  auto* panel = w.CreateObject("Panel", popupObject);
  auto* old = w.CreateObject("Old", panel);
  auto* done = w.CreateObject("Done", panel);
  auto* sparkle = w.CreateObject("Sparkle", panel);
  done->SetActive(false);
  sparkle->SetActive(false);
  auto* popup = popupObject->AddComponent<game::PopupGhepHoa>();
  popup->root = panel;
  popup->BinhHoaOld = old;
  popup->BinhHoaDone = done;
  popup->BinhHoaEff = sparkle;
  game.RunFrames(1);
  popup->Show();
  // 1 s to the (empty) first step, 1 s pause, 3 s of sparkle, 1 s of shrinking.
  game.RunSeconds(2.05f);
  EXPECT_TRUE(popup->IsFinishGr);
  EXPECT_TRUE(sparkle->ActiveSelf());
  EXPECT_FALSE(old->ActiveSelf());
  game.RunSeconds(3.f);
  EXPECT_TRUE(done->ActiveSelf());
  EXPECT_TRUE(old->ActiveSelf());
  EXPECT_FALSE(sparkle->ActiveSelf());
  game.RunSeconds(1.05f);
  EXPECT_EQ(game.Find("Vase"), nullptr);
}

}  // namespace
