// The colouring: an area counts as coloured at its 78th contact step whatever
// the pace, the crayon closes the popup when all are done, and the crayon's
// marks are drawn on each area's own copy of its image, so two areas never
// share marks and a replayed drawing starts blank; level 3's copies are made
// at load, at the size drawn, and take the marks the child sees.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/physics/Colliders.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/Butchi.h"
#include "game/minigames/ColourStrokes.h"
#include "game/minigames/PopupVetranh.h"
#include "tests/support/TestGame.h"

namespace {

constexpr const char* kArea = "levels/level3/colour_sun";

engine::GameObject* Strokes(engine::World& w, const char* name) {
  auto* o = w.CreateObject(name);
  o->AddComponent<engine::SpriteRenderer>()->SetSprite(kArea);
  o->GetComponent<engine::SpriteRenderer>()->size = {4, 3};
  o->AddComponent<game::ColourStrokes>();
  return o;
}

// The alpha of the image pixel under a world point of a sprite of size 4 x 3 at the origin.
float AlphaAt(engine::GameObject* o, engine::Vec2 world) {
  engine::Texture* t = o->GetComponent<engine::SpriteRenderer>()->sprite.Readable();
  int x = static_cast<int>((world.x / 4 + 0.5f) * t->Width());
  int y = static_cast<int>((0.5f - world.y / 3) * t->Height());
  return t->Rgba()[(static_cast<std::size_t>(y) * t->Width() + x) * 4 + 3] / 255.f;
}

TEST(Colouring, EachAreaMarksItsOwnCopyAndAReplayStartsBlank) {
  testsupport::TestGame game;
  auto& w = game.World();
  auto* a = Strokes(w, "A");
  auto* b = Strokes(w, "B");
  game.RunFrames(1);
  const engine::Vec2 sun{1.1f, 0.8f};  // the sun's middle on this drawing
  EXPECT_EQ(AlphaAt(a, sun), 0.f);
  a->GetComponent<game::ColourStrokes>()->Rub(sun);
  EXPECT_GT(AlphaAt(a, sun), 0.9f);
  EXPECT_EQ(AlphaAt(b, sun), 0.f);
  EXPECT_EQ(AlphaAt(a, {-1.5f, -1.2f}), 0.f);  // outside the area nothing shows, rubbed or not
  a->GetComponent<game::ColourStrokes>()->Rub({-1.5f, -1.2f});
  EXPECT_EQ(AlphaAt(a, {-1.5f, -1.2f}), 0.f);
  float covered = a->GetComponent<game::ColourStrokes>()->Covered();
  EXPECT_GT(covered, 0.f);
  EXPECT_LT(covered, 1.f);

  w.Destroy(a);
  game.RunFrames(1);
  auto* again = Strokes(w, "Again");
  game.RunFrames(1);
  EXPECT_EQ(AlphaAt(again, sun), 0.f);
  EXPECT_EQ(again->GetComponent<game::ColourStrokes>()->Covered(), 0.f);
}

TEST(Colouring, AnAreaCountsAtItsSeventyEighthContactStepAndTheLastClosesThePopup) {
  testsupport::TestGame game;
  auto& w = game.World();
  auto* popupObject = w.CreateObject("Popup");
  auto* panel = w.CreateObject("Panel", popupObject);
  auto* popup = popupObject->AddComponent<game::PopupVetranh>();
  popup->root = panel;
  popup->IsDoneSteps = {false, false};
  engine::Collider2D* areas[2];
  for (int i = 0; i < 2; ++i) {
    auto* o = w.CreateObject(i ? "Roof" : "Sun", panel);
    o->AddComponent<engine::SpriteRenderer>()->color = {1, 0.8f, 0.3f, 0};
    areas[i] = o->AddComponent<engine::BoxCollider2D>();
  }
  auto* tip = w.CreateObject("Tip");
  auto* crayon = tip->AddComponent<game::Butchi>();
  crayon->TargetsDraw = {areas[0], areas[1]};
  crayon->popupVetranh = popup;
  game.RunFrames(1);
  popup->ZoomOut();
  game.RunSeconds(1.1f);

  auto* sun = areas[0]->Object().GetComponent<engine::SpriteRenderer>();
  for (int step = 1; step <= 77; ++step) crayon->OnTriggerStay2D(*areas[0]);
  EXPECT_NEAR(sun->color.a, 77 * 0.013f, 1e-4);
  EXPECT_TRUE(areas[0]->Enabled());
  EXPECT_FALSE(popup->IsDoneSteps[0]);
  crayon->OnTriggerStay2D(*areas[0]);  // the 78th reads alpha 1.001: coloured
  EXPECT_FALSE(areas[0]->Enabled());
  EXPECT_TRUE(popup->IsDoneSteps[0]);
  EXPECT_EQ(sun->color.g, 0.8f);  // only the alpha changes

  for (int step = 1; step <= 78; ++step) crayon->OnTriggerStay2D(*areas[1]);
  EXPECT_TRUE(popup->IsDoneSteps[1]);
  // 1 s later the crayon closes the popup; the close finds all coloured.
  game.RunSeconds(1.f + 0.75f);
  EXPECT_EQ(popupObject->LocalScale().x, 0.f);
}

// The copies are made at the size the drawing shows on this screen, never
// bigger than the file, and the one made at load is the one the brush paints:
// a mark shows on screen where the finger rubbed and nowhere else.
TEST(Colouring, Level3sCopiesFromTheLoadAreAtTheDrawnSizeAndTakeTheMarks) {
  struct Case {
    int screenWidth, screenHeight;
    int copyWidth, copyHeight;  // the file is 800 x 600; the drawing 4 x 3 units
  } cases[] = {{1000, 600, 400, 300}, {2400, 1440, 800, 600}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.screenWidth) + "x" + std::to_string(c.screenHeight));
    testsupport::TestGameOptions options;
    options.pixels = true;
    options.screenWidth = c.screenWidth;
    options.screenHeight = c.screenHeight;
    testsupport::TestGame game(options);
    ASSERT_TRUE(game.LoadScene("Play3"));
    engine::GameObject* strokes = game.Find("ColourPopup/Root/Sun/Strokes");
    ASSERT_NE(strokes, nullptr);
    const engine::Texture* atLoad = strokes->GetComponent<engine::SpriteRenderer>()->sprite.texture.get();
    ASSERT_TRUE(atLoad && atLoad->Readable());
    EXPECT_EQ(atLoad->Width(), c.copyWidth);
    EXPECT_EQ(atLoad->Height(), c.copyHeight);

    game.Find("ColourPopup")->SetActive(true);
    game.RunSeconds(1.5f);
    auto* render = game.World().GetSystem<engine::RenderSystem>();
    auto shot = [&](engine::Vec2 world) {
      render->CaptureNextFrame();
      game.RunFrames(1);
      const engine::Texture* frame = render->CapturedFrame();
      engine::Vec2 at = render->WorldToScreen(world);
      return frame->GetPixel(static_cast<int>(at.x), frame->Height() - 1 - static_cast<int>(at.y));
    };
    const engine::Vec2 rubbed = strokes->TransformPoint({1.1f, 0.8f});  // the sun's middle
    const engine::Vec2 elsewhere = strokes->TransformPoint({1.1f, 0.2f});  // the sun, out of the brush's reach
    const engine::Color before = shot(rubbed), beforeElsewhere = shot(elsewhere);
    strokes->GetComponent<game::ColourStrokes>()->Rub(rubbed);
    const engine::Color after = shot(rubbed), afterElsewhere = shot(elsewhere);
    EXPECT_EQ(strokes->GetComponent<engine::SpriteRenderer>()->sprite.texture.get(), atLoad) << "the brush paints the load's copy";
    EXPECT_GT(std::abs(after.r - before.r) + std::abs(after.g - before.g) + std::abs(after.b - before.b), 0.2f)
        << "the mark shows where rubbed";
    EXPECT_EQ(afterElsewhere, beforeElsewhere) << "and only there";
  }
}

TEST(Colouring, Level3sDrawingsHaveTheirBlankCopiesFromTheLoadNotFromThePopupsFirstFrame) {
  testsupport::TestGame game;
  ASSERT_TRUE(game.LoadScene("Play3"));
  int areas = 0;
  for (engine::GameObject* root : game.World().Roots())
    for (auto* strokes : root->GetComponentsInChildren<game::ColourStrokes>(true)) {
      ++areas;
      EXPECT_FALSE(strokes->Object().ActiveInHierarchy()) << "the popup is still closed";
      const auto& sprite = strokes->GetComponent<engine::SpriteRenderer>()->sprite;
      ASSERT_TRUE(sprite.texture && sprite.texture->Readable()) << strokes->Object().Name() << ": no copy yet";
      EXPECT_EQ(strokes->Covered(), 0.f);
      int shown = 0;
      for (std::size_t i = 3; i < sprite.texture->Rgba().size(); i += 4) shown += sprite.texture->Rgba()[i] != 0;
      EXPECT_EQ(shown, 0) << strokes->Object().Name() << ": the copy starts blank";
    }
  EXPECT_EQ(areas, 3);
}

}  // namespace
