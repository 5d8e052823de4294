// Level 1 from the level select screen on a fresh data folder to the finish
// popup, by scripted touches in simulated time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/characters/ChangeModelWithIndex.h"
#include "game/characters/ItemManager.h"
#include "game/characters/Mouth.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/RubHint.h"
#include "game/interaction/VisibleHints.h"
#include "game/levels/level1/KeoDoVaoTuixach.h"
#include "game/minigames/Capture.h"
#include "engine/render/Texture.h"
#include "tests/support/GateAnswer.h"
#include "tests/support/LevelFixture.h"

namespace {

constexpr const char* kIvy = "Room/Figure/Ivy";

struct Level1 : testsupport::LevelFixture {
  Level1() : LevelFixture(1) {}

  engine::GameObject* Obj(const std::string& path) { return &Get(path); }
  static bool CanTouch(const engine::GameObject* o) { return o && Touchable(*o); }
  // A named step of the level; a missed one ends the test with its name.
  double Until(const std::function<bool()>& condition, float maxSeconds, const std::string& what) {
    return Step(what, condition, maxSeconds);
  }
  void TapUi(const std::string& path) { LevelFixture::TapUi(Get(path)); }
  std::string Scene() { return engine::SceneManager::Get()->ActiveSceneName(); }
  engine::SimulatedAdsProvider& Ads() { return *engine::Platform().simulatedAds; }
  void CloseFullScreenAd() {
    Until([&] { return Ads().Overlay().closeButtonVisible; }, 8, "the advert's close button");
    Ads().TapClose();
    game.RunFrames(2);
  }
  // From the first scene to Play1 as a child gets there: home, play, level 1.
  void ReachLevel1() {
    ASSERT_TRUE(game.LoadScene("Boot"));
    Until([&] { return Scene() == "TermOfUse"; }, 1, "a first start shows the terms");
    game.RunFrames(2);
    TapUi("Canvas/Panel/OK");
    Until([&] { return Scene() == "Home"; }, 4, "home screen " + Scene());
    game.Pointer().Tap(Get("Play"));
    ReachSceneThroughAdverts("SelectLevel", "level select");
    game.Pointer().Tap(Get("Levels/Level1"));
    ReachSceneThroughAdverts("Play1", "level 1 opens");
  }
  // The loading scene's interstitial stops the game until it is closed; the
  // child closes it as soon as its close button shows.
  void ReachSceneThroughAdverts(const std::string& name, const std::string& what) {
    Until(
        [&] {
          if (Ads().Overlay().closeButtonVisible) Ads().TapClose();
          return Scene() == name;
        },
        8, what);
    game.RunFrames(2);
  }
  // A sprite button answers once its squash is over.
  void Press(engine::GameObject* button) {
    game.Pointer().Tap(*button);
    game.RunSeconds(0.3f);
  }
  std::vector<engine::GameObject*> Hair() {
    std::vector<engine::GameObject*> out;
    for (auto* c : Get(std::string(kIvy) + "/Head/Messy").Children())
      if (!c->IsDestroyed()) out.push_back(c);
    return out;
  }
  // Keeps the comb's teeth on `tuft` (the finger holds the comb) until it is gone.
  void CombAway(engine::GameObject* comb, engine::GameObject* tuft, float maxSeconds) {
    engine::ObjectRef ref = tuft;
    auto* teeth = comb->FindChild("Teeth");
    float waited = 0;
    while (ref.Get() && !ref->IsDestroyed() && waited < maxSeconds) {
      engine::Vec2 delta = ref->Position() + engine::Vec2{0, 0.15f} - teeth->Position();
      game.Pointer().MoveTo(game.Pointer().WorldPoint() + delta);
      waited += testsupport::TestGame::frameSeconds;
    }
    EXPECT_FALSE(ref.Get() && !ref->IsDestroyed()) << "a tuft stayed under the comb";
  }
};

TEST_F(Level1, PlaysFromTheLevelSelectScreenToTheFinishPopup) {
  ReachLevel1();
  auto& finger = game.Pointer();
  auto* room = Obj("Room");
  auto* icon0 = Obj("IconBar/Icon0");
  auto* icon1 = Obj("IconBar/Icon1");
  auto* mouthArea = Obj(std::string(kIvy) + "/Head/MouthArea");
  auto* mouth = Obj(std::string(kIvy) + "/Head/Mouth")->GetComponent<game::Mouth>();

  // The icon bar comes in and offers the comb.
  Until([&] { return CanTouch(icon0); }, 8, "icon 0 wakes");
  EXPECT_FALSE(CanTouch(icon1));
  finger.Tap(*icon0);
  auto* comb = Obj("Room/Comb");
  Until([&] { return comb->ActiveInHierarchy(); }, 1, "the comb comes");
  game.RunSeconds(0.9f);  // the bar slides out

  // A comb let go before the hair goes home and nothing completes.
  engine::Vec2 combHome = comb->LocalPosition();
  finger.Drag(*comb, comb->Position() + engine::Vec2{0.6f, -0.9f}, 0.3f);
  game.RunSeconds(1.2f);
  EXPECT_NEAR((comb->LocalPosition() - combHome).Length(), 0.f, 1e-3f);
  EXPECT_EQ(Hair().size(), 6u);

  // Comb every tuft away; the scene zooms onto the head as the comb is touched.
  finger.Press(*comb);
  game.RunSeconds(1.1f);
  EXPECT_NEAR(room->LocalScale().x, 1.5f, 1e-3f);
  // Held by reference: combing one tuft may take a neighbour with it.
  std::vector<engine::ObjectRef> tufts;
  for (auto* tuft : Hair()) tufts.emplace_back(tuft);
  for (auto& tuft : tufts)
    if (tuft.Get() && !tuft->IsDestroyed()) CombAway(comb, tuft.Get(), 3.f);
  finger.Release();
  double combed = Until([&] { return game.Log().Contains("ssss"); }, 1, "the comb finishes");
  double icon1Awake = Until([&] { return CanTouch(icon1); }, 5, "icon 1 wakes");
  EXPECT_NEAR(icon1Awake - combed, 3.0, 0.1);  // 2 s to the zoom-out, icon 1 a second later
  EXPECT_EQ(game.Find("Room/Comb"), nullptr);
  EXPECT_NEAR(room->LocalScale().x, 1.f, 1e-3f);

  // The toothbrush onto the mouth: paste, brushing, then the cup.
  finger.Tap(*icon1);
  auto* brush = Obj("Room/Toothbrush");
  Until([&] { return CanTouch(brush); }, 1.5f, "the toothbrush comes");
  game.RunSeconds(0.9f);
  finger.Press(*brush);
  game.RunSeconds(1.1f);  // zoomed onto the head
  finger.MoveTo(*mouthArea);
  finger.Hold(0.1f);
  finger.Release();
  EXPECT_EQ(game.Find("Room/Toothbrush"), nullptr);
  EXPECT_TRUE(Obj(std::string(kIvy) + "/Head/BrushAction")->ActiveSelf());
  Until([&] { return game.Find(std::string(kIvy) + "/Head/Brushing") &&
                     game.Find(std::string(kIvy) + "/Head/Brushing")->ActiveSelf(); }, 5, "brushing");
  game.RunFrames(2);
  EXPECT_EQ(mouth->mstate, game::Mouth::MyState::_HaMom);
  Until([&] { return Obj(std::string(kIvy) + "/Head/Foam")->ActiveSelf(); }, 3, "foam");
  auto* cup = Obj("Room/Cup");
  double cupOn = Until([&] { return cup->ActiveSelf(); }, 4, "the cup comes");
  double cupReady = Until([&] { return CanTouch(cup); }, 2, "the cup is in place");
  EXPECT_NEAR(cupReady - cupOn, 1.0, 0.05);
  EXPECT_NEAR(cup->LocalPosition().x, 2.47f, 1e-3f);

  // A cup dropped elsewhere returns to where it slid to, not off the picture.
  const engine::Vec2 slidTo = cup->LocalPosition();
  finger.Drag(*cup, cup->Position() + engine::Vec2{0.3f, 1.2f}, 0.3f);
  game.RunSeconds(1.2f);
  EXPECT_NEAR((cup->LocalPosition() - slidTo).Length(), 0.f, 1e-3f);

  // On the mouth she takes it: 1 s rinse with the cup in her bent arm's hand (the
  // dragged cup hidden, never floating at her mouth), slide out, 3 s to the
  // smile, 2 s to the zoom-out, 1 s to the bag.
  auto* armCup = Obj(std::string(kIvy) + "/ArmCup");
  auto* armR = Obj(std::string(kIvy) + "/ArmR");
  auto* cupLook = cup->GetComponent<engine::SpriteRenderer>();
  finger.Press(*cup);
  finger.MoveTo(*mouthArea);
  double attached = Until([&] { return armCup->ActiveSelf(); }, 0.2f, "the cup in her hand at her mouth");
  finger.Release();
  EXPECT_EQ(mouth->mstate, game::Mouth::MyState::_An_uong);
  EXPECT_FALSE(armR->ActiveSelf());
  EXPECT_FALSE(cupLook->Enabled()) << "one cup: the one in her hand";
  const engine::Vec2 inHand = Obj(std::string(kIvy) + "/ArmCup/CupPlace")->Position();
  float fromHand = 0;  // how far from her hand the cup shows again, the frame she lowers it
  double detached = Until(
      [&] {
        fromHand = (cup->Position() - inHand).Length();
        return !armCup->ActiveSelf();
      },
      2, "she lowers the cup");
  EXPECT_NEAR(detached - attached, 1.0, 0.05);
  EXPECT_TRUE(armR->ActiveSelf());
  EXPECT_TRUE(cupLook->Enabled());
  EXPECT_LT(fromHand, 0.1f) << "the cup slides out from her hand";
  EXPECT_EQ(game.Find(std::string(kIvy) + "/Head/Foam"), nullptr);
  double smiled = Until([&] { return mouth->mstate == game::Mouth::MyState::_Cuoi; }, 4, "the smile");
  EXPECT_NEAR(smiled - detached, 3.0, 0.05);
  double zoomOut = Until([&] { return room->LocalScale().x < 1.49f; }, 3, "the zoom-out starts");
  EXPECT_NEAR(zoomOut - smiled, 2.0, 0.05);
  auto* bag = Obj("Room/Table/Before/Bag");
  double bagAwake = Until([&] { return CanTouch(bag); }, 2, "the bag wakes");
  EXPECT_NEAR(bagAwake - zoomOut, 1.0, 0.05);
  EXPECT_EQ(game.Find("IconBar"), nullptr);
  EXPECT_EQ(game.Find("Room/Cup"), nullptr);

  // Packing: every thing into the bag, in a random order.
  finger.Tap(*bag);
  Until([&] { return CanTouch(Obj("PopupXepdo/Panel/Teddy")); }, 2, "the things to pack");
  std::vector<std::string> things{"Book", "Crayon", "Apple", "Teddy"};
  std::mt19937 shuffle(7);
  std::shuffle(things.begin(), things.end(), shuffle);
  for (const auto& name : things) {
    auto* thing = Obj("PopupXepdo/Panel/" + name);
    engine::GameObject& place = thing->GetComponent<game::KeoDoVaoTuixach>()->Target->Object();
    finger.Drag(*thing, place.Position(), 0.4f);
    EXPECT_NEAR((thing->Position() - place.Position()).Length(), 0.f, 1e-3f) << name;
  }
  Until([&] { return game.Find("PopupXepdo") == nullptr; }, 3, "the popup closes");
  auto* gui = Obj("GuiDress");
  EXPECT_TRUE(gui->ActiveSelf());
  EXPECT_TRUE(Obj("BtCapture")->ActiveSelf());
  EXPECT_TRUE(Obj("Room/BagPacked")->ActiveSelf());
  EXPECT_EQ(game.Find("Room/Table/Before"), nullptr);
  game.RunSeconds(1.1f);  // the full-body framing
  EXPECT_NEAR(Obj("Room/Figure")->LocalScale().x, 0.7f, 1e-3f);
  // One hand at a time: the dressing controls' first; the camera's only once
  // it would be the only one.
  auto handsShown = [&] { return game::VisibleHints(game.World()).size(); };
  auto* cameraHint = Obj("BtCapture/HintCapture");
  EXPECT_EQ(handsShown(), 1u);
  EXPECT_FALSE(cameraHint->ActiveSelf());

  // Dressing: a free top, then a locked one opened by a watched advert.
  auto* top = Obj(std::string(kIvy) + "/Top")->GetComponent<game::ItemManager>();
  Press(Obj("GuiDress/TabTop"));
  game.RunSeconds(0.8f);
  EXPECT_EQ(handsShown(), 1u) << "the first look's hand, not the camera's too";
  Press(Obj("GuiDress/PanelTop/List/Look1"));
  EXPECT_EQ(top->index, 1);
  EXPECT_EQ(handsShown(), 1u);
  EXPECT_TRUE(cameraHint->ActiveSelf()) << "dressed: the camera's hand shows, alone";
  auto* locked = Obj("GuiDress/PanelTop/List/Look2");
  ASSERT_EQ(locked->Children().size(), 2u);  // the picture and the lock badge
  EXPECT_TRUE(locked->Child(1)->ActiveSelf());
  Press(locked);
  EXPECT_EQ(Ads().Overlay().fullScreen, engine::FullScreenAd::None) << "the grown-ups' gate comes first";
  ASSERT_TRUE(testsupport::AnswerParentalGate());
  EXPECT_EQ(top->index, 1) << "nothing changes before the reward";
  EXPECT_EQ(Ads().Overlay().fullScreen, engine::FullScreenAd::Rewarded);
  CloseFullScreenAd();
  game.RunSeconds(0.5f);  // after the gate, half a second before taps reach the level again
  EXPECT_EQ(top->index, 2);
  EXPECT_FALSE(locked->Child(1)->ActiveSelf());
  EXPECT_EQ(engine::Platform().settings->GetInt("RewardIvyTop_2", 0), 1);

  // The hair card: a new bow takes the place of the one she wears, never on top of it.
  auto shownOnHead = [&] {  // looked up each time: a replay makes a new scene
    std::vector<std::string> shown;
    for (auto* c : Obj(std::string(kIvy) + "/Head/Kep")->Children())
      if (c->ActiveSelf() && c->GetComponent<engine::SpriteRenderer>()) shown.push_back(c->Name());
    return shown;
  };
  EXPECT_EQ(shownOnHead(), std::vector<std::string>{"Own"});
  Press(Obj("GuiDress/TabHair"));
  game.RunSeconds(0.8f);
  Press(Obj("GuiDress/PanelHair/List/Look0"));
  EXPECT_EQ(shownOnHead(), std::vector<std::string>{"Bow"});

  // The photo: taken into its own image, shown in the frame; saving ends the level.
  auto* camera = Obj("BtCapture");
  Press(camera);
  auto* frame = Obj("Khunghinh");
  EXPECT_TRUE(frame->ActiveSelf());
  EXPECT_FALSE(gui->ActiveSelf());
  EXPECT_FALSE(Obj("Room/Figure")->ActiveSelf()) << "she shows once, in the photo";
  EXPECT_FALSE(Obj("Room/BagPacked")->ActiveSelf()) << "and so does her bag";
  auto* photo = Obj("Photo")->GetComponent<game::Capture>();
  ASSERT_NE(photo->screenShot, nullptr);
  EXPECT_EQ(photo->screenShot->Width(), 500);
  EXPECT_EQ(photo->screenShot->Height(), 300);
  game.RunSeconds(0.5f);
  Press(Obj("Khunghinh/Save"));
  EXPECT_FALSE(frame->ActiveSelf());
  EXPECT_TRUE(Obj("Room/Figure")->ActiveSelf());
  EXPECT_TRUE(Obj("Room/BagPacked")->ActiveSelf());
  Until([&] { return Obj("Level/Canvas/PopupFinish")->ActiveSelf(); }, 4, "the finish popup");
  game.RunSeconds(1);
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();

  // Replay starts the morning over: pyjamas and her own bow, whatever she wore.
  TapUi("Level/Canvas/PopupFinish/Panel/BtnReplay");
  Until([&] { return Scene() == "Play1" && game.Find("IconBar") != nullptr; }, 2, "the replay");
  game.RunFrames(2);
  EXPECT_EQ(Obj(std::string(kIvy) + "/Top")->GetComponent<game::ItemManager>()->index, 0);
  EXPECT_EQ(shownOnHead(), std::vector<std::string>{"Own"});
}

// Combing as the hint shows it: the comb rubbed back and forth along the
// hand's strokes, at the hand's pace, is done within about 10 s of rubbing;
// and a tuft being combed stays plainly visible until it goes.
TEST_F(Level1, CombingAlongTheHintTakesAtMostAboutTenSeconds) {
  auto* icon0 = Obj("IconBar/Icon0");
  Until([&] { return CanTouch(icon0); }, 8, "icon 0 wakes");
  game.Pointer().Tap(*icon0);
  auto* comb = Obj("Room/Comb");
  Until([&] { return CanTouch(comb); }, 2, "the comb comes");
  auto* hint = Obj("Room/Comb/HintComb")->GetComponent<game::RubHint>();
  ASSERT_NE(hint, nullptr);
  auto& finger = game.Pointer();
  finger.Press(*comb);
  game.RunSeconds(1.1f);  // zoomed onto the head: the strokes are taken from here
  const std::vector<engine::Vec2> path = hint->RubPath();
  ASSERT_GE(path.size(), 3u);
  float faintest = 1;
  const double start = Now();
  engine::Vec2 at = finger.WorldPoint();
  for (std::size_t leg = 1; !game.Log().Contains("ssss") && Now() - start < 20; ++leg) {
    const engine::Vec2 to = path[1 + (leg - 1) % (path.size() - 1)];
    constexpr int kFrames = 18;  // 0.3 s a stroke, as the hand does it
    for (int f = 1; f <= kFrames && !game.Log().Contains("ssss"); ++f) {
      finger.MoveTo(at + (to - at) * (static_cast<float>(f) / kFrames));
      for (auto* tuft : Hair())
        faintest = std::min(faintest, tuft->GetComponent<engine::SpriteRenderer>()->color.a);
    }
    at = to;
  }
  const double rubbed = Now() - start;
  finger.Release();
  EXPECT_TRUE(game.Log().Contains("ssss")) << "the combing did not end in 20 s";
  EXPECT_LE(rubbed, 10.5) << "a child rubs " << rubbed << " s";
  EXPECT_GE(faintest, 0.69f) << "a tuft faded to " << faintest << " before it went";
}

// A locked look: a failed advert leaves it locked and the level playable; a
// watched one opens it, and it stays open after a restart (the level itself
// starts each visit in her pyjamas).
TEST(Level1Locks, AWatchedAdvertOpensALookForGoodAFailedOneLeavesItLocked) {
  namespace fs = std::filesystem;
  fs::path folder = fs::temp_directory_path() / ("tinyday-level1-locks-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  testsupport::TestGameOptions onFolder;
  onFolder.dataDir = folder;
  auto openTops = [](testsupport::TestGame& g) {
    g.Find("GuiDress")->SetActive(true);
    g.Find("GuiDress/PanelTop")->SetActive(true);
    g.RunFrames(2);
    return g.Find("GuiDress/PanelTop/List/Look2");
  };
  auto top = [](testsupport::TestGame& g) {
    return g.Find(std::string(kIvy) + "/Top")->GetComponent<game::ItemManager>();
  };
  {
    testsupport::TestGame g(onFolder);
    ASSERT_TRUE(g.LoadScene("Boot"));
    g.RunSeconds(2);  // the advert manager loads its rewarded advert
    ASSERT_TRUE(g.LoadScene("Play1"));
    g.RunFrames(2);
    auto* look = openTops(g);
    auto* button = look->GetComponent<game::ChangeModelWithIndex>();
    EXPECT_TRUE(look->Child(1)->ActiveSelf()) << "the badge shows";
    auto& ads = *engine::Platform().simulatedAds;
    ads.ForceShowFailure(true);
    // Each press asks the grown-ups' gate, which a parent answers.
    auto press = [&] {
      button->ChangeModel();
      EXPECT_TRUE(testsupport::AnswerParentalGate());
    };
    press();
    g.RunSeconds(1);
    EXPECT_EQ(top(g)->index, 0);
    EXPECT_TRUE(button->Locked());
    ads.ForceShowFailure(false);
    press();  // the failed advert was used up: not ready, nothing shows
    EXPECT_EQ(ads.Overlay().fullScreen, engine::FullScreenAd::None);
    EXPECT_TRUE(button->Locked());
    g.RunSeconds(3);  // the manager loads a new one
    press();
    ASSERT_EQ(ads.Overlay().fullScreen, engine::FullScreenAd::Rewarded);
    ASSERT_TRUE(g.RunUntil([&] { return ads.Overlay().closeButtonVisible; }, 8));
    ads.TapClose();
    g.RunFrames(2);
    EXPECT_EQ(top(g)->index, 2);
    EXPECT_FALSE(look->Child(1)->ActiveSelf());
  }
  {
    testsupport::TestGame g(onFolder);
    ASSERT_TRUE(g.LoadScene("Play1"));
    g.RunFrames(2);
    EXPECT_EQ(top(g)->index, 0) << "a new morning starts in her pyjamas";
    auto* look = openTops(g);
    EXPECT_FALSE(look->Child(1)->ActiveSelf()) << "the unlock is stored";
    EXPECT_TRUE(g.Log().Errors().empty());
  }
  fs::remove_all(folder);
}

}  // namespace
