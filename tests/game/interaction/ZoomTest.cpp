// Scene framing: Zoom1's 1 s framings, the group buttons' shared lock, and
// level 5's area buttons waking 2 s after a move.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "game/base/Settings.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/CheckShowGR.h"
#include "game/interaction/Zoom1.h"
#include "game/interaction/ZoomLv5.h"
#include "tests/support/TestGame.h"

namespace {

// The fixture puts a figure inside a room and lets the framing component scale and move the room
// while it also places the figure. Tests call a framing or a tab directly, let game time pass, and
// compare the transforms at rest. Waits run slightly past the duration of a move, since the checks
// on the end state are exact. Panels made here slide in and out on their own and are used only by
// the tab test.
struct Framing : ::testing::Test {
  testsupport::TestGame game;
  engine::GameObject* root = nullptr;
  engine::GameObject* figure = nullptr;
  game::Zoom1* zoom = nullptr;

  void SetUp() override {
    root = game.World().CreateObject("Room");
    figure = game.World().CreateObject("Figure", root);
    // An off-centre start makes it visible whether a framing moves the figure: one framing must
    // keep this place and another must replace it.
    figure->SetLocalPosition({-0.9f, -3.3f});
    root->AddComponent<engine::AudioSource>();
    zoom = root->AddComponent<game::Zoom1>();
    zoom->CharacterTransform = figure;
  }
  // The panel is switched off before its slide component is added, so the target and duration are
  // set before the component first wakes. Switching it on and off again lets that wake happen and
  // leaves the panel hidden, ready for a tab to show.
  engine::GameObject* Panel(const char* name) {
    auto* p = game.World().CreateObject(name);
    p->SetActive(false);
    auto* slide = p->AddComponent<game::TweenManager>();
    slide->posNew = {3, 0};
    slide->TimeMove = 0.6f;
    p->SetActive(true);
    p->SetActive(false);
    return p;
  }
};

TEST_F(Framing, FramingsTakeOneSecondAndNewOnesStartFromWhereTheLastIs) {
  zoom->Phongto_Dau();
  game.RunSeconds(0.5f);
  EXPECT_GT(root->LocalScale().x, 1.2f) << "ease-out: well past half-way at half time";
  EXPECT_LT(root->LocalScale().x, 1.5f);
  game.RunSeconds(0.55f);
  EXPECT_EQ(root->LocalScale(), (engine::Vec2{1.5f, 1.5f}));
  EXPECT_EQ(root->LocalPosition(), (engine::Vec2{-0.36f, -1.18f}));
  EXPECT_EQ(figure->LocalPosition(), (engine::Vec2{-0.9f, -3.3f})) << "the head framing leaves the figure";
  // This framing starts from the enlarged room, at scale 1.5 and shifted, not from the initial
  // pose. It must undo both and, unlike the head framing, also move and shrink the figure.
  zoom->Thunho_Fullbody();
  game.RunSeconds(1.05f);
  EXPECT_EQ(root->LocalScale(), (engine::Vec2{1, 1}));
  EXPECT_EQ(figure->LocalPosition(), (engine::Vec2{0, -1.93f}));
  EXPECT_EQ(figure->LocalScale(), (engine::Vec2{0.7f, 0.7f}));
}

// Both clips are assigned, so the last check proves that the zoom-out clip was chosen and the
// zoom-in one was not.
TEST_F(Framing, TheFullBodyFramingSoundsOnlyItsZoomOut) {
  zoom->audio_phongto = engine::AudioClip("sfx/whoosh");
  zoom->audio_thunho = engine::AudioClip("sfx/pop_1");
  game::Settings().SetInt(game::keys::IsSound, 1);  // sound off: nothing at all
  zoom->Thunho_Fullbody();
  EXPECT_FALSE(root->GetComponent<engine::AudioSource>()->IsPlaying());
  // The setting is inverted: 0 means that sound is on and 1 that it is off.
  game::Settings().SetInt(game::keys::IsSound, 0);
  zoom->Thunho_Fullbody();
  EXPECT_TRUE(root->GetComponent<engine::AudioSource>()->IsPlaying());
  EXPECT_EQ(root->GetComponent<engine::AudioSource>()->clip, zoom->audio_thunho);
}

// The lock belongs to the tab class and not to one tab, so a slide begun by the shirts tab also
// blocks the shoes tab. The second tap is dropped, not queued: the shoes stay hidden until their
// tab is pressed again after the slide.
TEST_F(Framing, AGroupButtonIsIgnoredWhileAnotherPanelSlidesIn) {
  auto* shirts = Panel("Shirts");
  auto* shoes = Panel("Shoes");
  // Each tab shows its own panel and hides the other one, and both drive the same framing
  // component.
  auto button = [&](engine::GameObject* mine, engine::GameObject* other, game::CheckShowGR::TypeZoom z) {
    auto* b = game.World().CreateObject("Tab")->AddComponent<game::CheckShowGR>();
    b->gr_active = mine;
    b->gr_disactive = {other};
    b->zoom = zoom;
    b->myzoom = z;
    return b;
  };
  auto* shirtTab = button(shirts, shoes, game::CheckShowGR::TypeZoom::HalfBody);
  auto* shoeTab = button(shoes, shirts, game::CheckShowGR::TypeZoom::FullBody);
  shirtTab->ShowMyGr();
  shoeTab->ShowMyGr();  // ignored: the shirts still slide in
  EXPECT_FALSE(shoes->ActiveSelf());
  // The slide takes 0.6 s, so after 0.7 s the panel has arrived and the lock is free again.
  game.RunSeconds(0.7f);
  EXPECT_EQ(shirts->LocalPosition(), (engine::Vec2{3, 0}));
  EXPECT_EQ(root->LocalScale(), (engine::Vec2{1, 1})) << "the half-body framing changes nothing";
  EXPECT_TRUE(game.Log().Contains("Finish Show"));
  shoeTab->ShowMyGr();
  game.RunSeconds(0.7f);
  EXPECT_TRUE(shoes->ActiveSelf());
  EXPECT_FALSE(shirts->ActiveSelf()) << "the other panel slid out and went";
  // As the lock is shared by the whole class, one left set would also block tabs made later.
  EXPECT_FALSE(game::CheckShowGR::lockShow);
}

// The animator's state changes at once, but the button's collider must stay off until two seconds
// have passed, so it cannot be touched during the move.
TEST(Level5Framing, TheFruitButtonWakesTwoSecondsAfterTheMove) {
  testsupport::TestGame game;
  auto* button = game.World().CreateObject("BtFruit");
  button->AddComponent<engine::CircleCollider2D>()->SetEnabled(false);
  button->AddComponent<game::ActiveToPlay>();
  auto* framing = game.World().CreateObject("Zoom");
  auto* animator = framing->AddComponent<engine::Animator>();
  auto* zoom = framing->AddComponent<game::ZoomLv5>();
  zoom->BtFruit = button;
  zoom->ZoomFruit();
  EXPECT_EQ(animator->GetInteger("state"), 1);
  // The two checks close in on the delay from both sides: still asleep at 1.95 s and awake at 2.05
  // s.
  game.RunSeconds(1.95f);
  EXPECT_FALSE(button->GetComponent<engine::Collider2D>()->Enabled());
  game.RunSeconds(0.1f);
  EXPECT_TRUE(button->GetComponent<engine::Collider2D>()->Enabled());
  zoom->ZoomFruitBack();
  EXPECT_EQ(animator->GetInteger("state"), 2);
}

}  // namespace
