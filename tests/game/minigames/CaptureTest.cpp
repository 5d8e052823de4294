// The photo: a dedicated camera rendered into an off-screen image of the
// target's size, shown in the frame; the finish popup opens at the first save.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "game/minigames/Capture.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/SoundEffect.h"
#include "tests/support/TestGame.h"

namespace {

// The fixture wires a capture component to a camera, a small render target, a hidden frame with a
// picture in it, a group of buttons and a finish screen with its popup. Taking a photo fills the
// picture, shows the frame and hides the buttons; saving hides the frame and, the first time,
// leads to the popup a little later. The tests call these two steps directly, always the capture
// before the save.
struct Photo : ::testing::Test {
  testsupport::TestGame game;
  game::Capture* capture = nullptr;
  engine::GameObject* frame = nullptr;
  engine::GameObject* buttons = nullptr;
  engine::GameObject* popup = nullptr;

  void SetUp() override {
    auto& w = game.World();
    auto* sound = w.CreateObject("BGScreen");
    sound->AddComponent<engine::AudioSource>();
    sound->AddComponent<game::SoundEffect>();
    auto* cameraObject = w.CreateObject("PhotoCamera");
    auto* target = cameraObject->AddComponent<engine::RenderTarget>();
    // The sides differ on purpose, so a swapped width and height or a fixed image size would show
    // up in the checks.
    target->width = 320;
    target->height = 200;
    frame = w.CreateObject("Frame");
    // The frame starts hidden, so seeing it active later proves that the capture showed it.
    frame->SetActive(false);
    auto* picture = w.CreateObject("Picture", frame)->AddComponent<engine::SpriteRenderer>();
    buttons = w.CreateObject("Buttons");
    popup = w.CreateObject("PopupFinish");
    popup->SetActive(false);
    auto* finish = w.CreateObject("FinishScreen")->AddComponent<game::FinishScreen>();
    finish->PopupFinish = popup;
    capture = w.CreateObject("Photo")->AddComponent<game::Capture>();
    capture->camera = cameraObject->AddComponent<engine::Camera>();
    capture->renderTexture = target;
    capture->imgKhunghinh = picture;
    capture->Khunghinh = frame;
    capture->finishsc = finish;
    capture->GrBT1 = buttons;
  }
};

// At one hundred pixels a unit, the 320 by 200 target gives a picture of 3.2 by 2 units. The size
// must be set to match, or the photo would appear stretched or at the wrong scale in its frame.
TEST_F(Photo, TheImageFollowsTheTargetAndShowsAtOneHundredPixelsAUnit) {
  capture->CaptureScreen();
  ASSERT_NE(capture->screenShot, nullptr);
  EXPECT_EQ(capture->screenShot->Width(), 320);
  EXPECT_EQ(capture->screenShot->Height(), 200);
  EXPECT_EQ(capture->screenShot->GetPixel(10, 10).a, 1.f) << "no alpha in a photo";
  auto* picture = capture->imgKhunghinh.Get();
  EXPECT_EQ(picture->sprite.texture, capture->screenShot);
  EXPECT_EQ(picture->size, (engine::Vec2{3.2f, 2.f}));
  EXPECT_TRUE(frame->ActiveSelf());
  EXPECT_FALSE(buttons->ActiveSelf());
  // Each photo replaces the last.
  auto first = capture->screenShot;
  // A second capture has to produce a new image object and not draw into the one already shown.
  capture->CaptureScreen();
  EXPECT_NE(capture->screenShot, first);
}

// The first save marks the popup as shown, and that mark must hold through a second round of
// capture and save.
TEST_F(Photo, TheFirstSaveOpensTheFinishPopupAndASecondDoesNot) {
  capture->CaptureScreen();
  capture->save();
  EXPECT_FALSE(frame->ActiveSelf());
  EXPECT_TRUE(capture->IsShow);
  // The popup opens with a delay after the save, so the test waits before looking for it.
  game.RunSeconds(3);
  EXPECT_TRUE(popup->ActiveSelf());
  // The popup is closed by hand here; otherwise it would still be open from the first save and the
  // last check could not tell whether the second one opened it.
  popup->SetActive(false);
  capture->CaptureScreen();
  capture->save();
  game.RunSeconds(3);
  EXPECT_FALSE(popup->ActiveSelf()) << "the finish popup opens once";
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

}  // namespace
