// The development contact sheet and the credits screen, loaded from their
// files: they build without a fault, the sheet holds the whole cast and turns
// its pages by the on-screen arrows, and the credits' back button goes home.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/shell/dev/GalleryPages.h"
#include "tests/support/TestGame.h"

namespace {

// World points under the Canvas arrows (reference px 40 in from the top corners).
constexpr engine::Vec2 nextArrow{4.6f, 2.68f};
// At 100 reference px to a world unit the left edge lies at -5, so 40 px in gives -4.6.
constexpr engine::Vec2 previousArrow{-4.6f, 2.68f};

// A null object or one without a renderer gives an empty name, so a missing child fails as a name
// mismatch instead of crashing the test.
std::string SpriteOf(const engine::GameObject* o) {
  auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
  return r ? r->sprite.name : "";
}

void ExpectNoErrors(testsupport::TestGame& game) {
  // The message is evaluated only when the check fails, and then the list has at least one entry,
  // so front() is valid.
  EXPECT_TRUE(game.Log().Errors().empty()) << game.Log().Errors().front();
}

TEST(Gallery, ShowsEveryCharacterInFacesThatTheirTemplatesBuilt) {
  testsupport::TestGame game;
  ASSERT_TRUE(game.LoadScene("Gallery"));
  game.RunFrames(3);
  ExpectNoErrors(game);

  struct Case { const char* name; const char* folder; };
  // The first string is the object's name and the second its art folder: Molly is looked up as
  // "Cast/Molly" and must show "characters/molly/body_stand".
  for (Case c : {Case{"Molly", "molly"}, Case{"Bella", "bella"}, Case{"Ivy", "ivy"},
                 Case{"Justin", "justin"}, Case{"Baby1", "baby1"}, Case{"Baby2", "baby2"}}) {
    // Names the character in any failure below. A failed ASSERT ends the whole test, so the
    // characters after it are not checked.
    SCOPED_TRACE(c.name);
    std::string art = std::string("characters/") + c.folder + "/";
    auto* standing = game.Find(std::string("Cast/") + c.name);
    ASSERT_NE(standing, nullptr);
    EXPECT_EQ(SpriteOf(standing->FindChild("Body")), art + "body_stand");
    EXPECT_EQ(SpriteOf(standing->FindChild("Head")), art + "head");

    // The face row shows the mouth the gallery asked for, not the template's
    // default, and the closed eyes hide their pupils.
    auto* sad = game.Find(std::string(c.name) + "/" + c.name + "_face_sad");
    ASSERT_NE(sad, nullptr);
    EXPECT_EQ(SpriteOf(sad->FindChild("Head/Mouth")), art + "mouth_sad");
    // In a face the body object still exists and only its renderer is off, so the child is
    // expected to be found.
    EXPECT_FALSE(sad->FindChild("Body")->GetComponent<engine::SpriteRenderer>()->Enabled());
    auto* closed = game.Find(std::string(c.name) + "/" + c.name + "_face_eyes_closed");
    ASSERT_NE(closed, nullptr);
    for (const char* eye : {"Head/EyeL", "Head/EyeR"}) {
      EXPECT_EQ(SpriteOf(closed->FindChild(eye)), art + "eye_closed");
      EXPECT_FALSE(closed->FindChild(std::string(eye) + "/Pupil")->GetComponent<engine::SpriteRenderer>()->Enabled());
    }
  }
  auto* bellaTalking = game.Find("Bella/Bella_face_open");
  ASSERT_NE(bellaTalking, nullptr);
  EXPECT_EQ(SpriteOf(bellaTalking->FindChild("Head/Mouth")), "characters/bella/mouth_open")
      << "her mouth animator stays off in the gallery";
}

TEST(Gallery, ArrowsTurnOnePageAtATimeAndWrapAround) {
  testsupport::TestGame game;
  ASSERT_TRUE(game.LoadScene("Gallery"));
  game.RunFrames(2);
  // A page is two objects, its figures and its labels under the Canvas, and both must be on. The
  // names are dereferenced unchecked, so the page must exist.
  auto shown = [&](const char* page) {
    return game.Find(page)->ActiveSelf() && game.Find(std::string("Canvas/") + page + "Labels")->ActiveSelf();
  };
  EXPECT_TRUE(shown("Cast"));
  EXPECT_FALSE(game.Find("Molly")->ActiveSelf());

  game.Pointer().Tap(nextArrow);
  game.RunFrames(1);
  EXPECT_TRUE(shown("Molly"));
  EXPECT_FALSE(game.Find("Cast")->ActiveSelf());
  EXPECT_FALSE(game.Find("Canvas/CastLabels")->ActiveSelf());

  // From Molly the first tap leads back to Cast and the second wraps round to the last page.
  game.Pointer().Tap(previousArrow);
  game.Pointer().Tap(previousArrow);
  game.RunFrames(1);
  auto* pages = game.Find("Gallery")->GetComponent<game::GalleryPages>();
  // Guards the next line: back() needs a page in the list, and the entry must still point to an
  // object.
  ASSERT_TRUE(pages && !pages->pages.empty() && pages->pages.back().Get());
  // The name is read from the component, so adding a page at the end does not break the test.
  const std::string last = pages->pages.back().Get()->Name();
  EXPECT_TRUE(shown(last.c_str())) << "back from the first page is the last, " << last;
  EXPECT_FALSE(game.Find("Cast")->ActiveSelf());
  ExpectNoErrors(game);
}

TEST(Credits, BuildsCleanlyAndItsBackButtonGoesHome) {
  testsupport::TestGame game;
  ASSERT_TRUE(game.LoadScene("Credits"));
  game.RunFrames(3);
  ExpectNoErrors(game);
  ASSERT_NE(game.Find("Canvas/Line1"), nullptr);

  game.Pointer().Tap(*game.Find("Back"));
  EXPECT_TRUE(game.RunUntil([&] { return game.Find("Play") != nullptr; }, 2.f)) << "Home's play button";
  // Home's button alone would not prove that the credits were left; their first line must be gone
  // too.
  EXPECT_EQ(game.Find("Canvas/Line1"), nullptr);
}

}  // namespace
