// The screen-space UI: layout in reference pixels, the vertical list and the
// scroll view, taps on buttons, and UI over the world in the pixels.
#include <gtest/gtest.h>

#include "engine/render/Canvas.h"
#include "engine/render/HorizontalLayout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollView.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/render/VerticalLayout.h"
#include "engine/tween/Tween.h"
#include "tests/engine/render/RenderFixture.h"

namespace rendertest {
namespace {

using engine::PointerPhase;
using engine::Rect;
using engine::Vec2;

// Checks where UI elements land on a canvas, which of them a pointer reaches, and what shows in
// the drawn frame. Ui puts one canvas into the fixture's world, Element hangs rectangles under it,
// and RectOf reads back where they came out. Canvas points run y up from the bottom left, while
// Pointer, UiBlocks and At take output pixels with y down, so Tap flips y against the height of
// 600. Scrolling builds on Ui with a ten-row list inside a scroll view. The expected numbers rest
// on a canvas of 1000 by 600 pixels.
class Ui : public RenderFixture {
 protected:
  Ui() { canvas = world->CreateObject("Canvas"); canvas->AddComponent<engine::Canvas>(); }

  // The element's pivot lands on the parent's anchor point plus position. Anchor and pivot are
  // fractions, of the parent's rect and of the element's own size. A size of zero or less on an
  // axis means the parent's size plus that number, unless a layout decides otherwise.
  engine::GameObject* Element(const char* name, engine::GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                              Vec2 pivot = {0.5f, 0.5f}) {
    engine::GameObject* o = world->CreateObject(name, parent);
    auto* rt = o->AddComponent<engine::RectTransform>();
    rt->anchor = anchor;
    rt->position = position;
    rt->size = size;
    rt->pivot = pivot;
    return o;
  }
  // The object must carry a RectTransform, since the looked-up component is used directly.
  static Rect RectOf(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>()->CanvasRect(); }
  // Canvas pixels (y up) to output pixels (y down): the canvas maps 1:1 here.
  void Tap(Vec2 canvasPoint, Vec2 dragBy = {}) {
    // Canvas (500, 420) becomes output (500, 180). dragBy is in canvas direction as well, so its y
    // is subtracted below: a positive y moves the finger up the screen.
    Vec2 s{canvasPoint.x, 600 - canvasPoint.y};
    render->Pointer(PointerPhase::Down, s);
    // A plain tap sends no Move. A drag sends two, at half and at full distance, so the release
    // comes at the point of the last Move.
    if (dragBy.x != 0 || dragBy.y != 0) {
      render->Pointer(PointerPhase::Move, {s.x + dragBy.x / 2, s.y - dragBy.y / 2});
      render->Pointer(PointerPhase::Move, {s.x + dragBy.x, s.y - dragBy.y});
    }
    render->Pointer(PointerPhase::Up, {s.x + dragBy.x, s.y - dragBy.y});
  }
  static void ExpectRect(Rect r, Rect want, const char* what) {
    EXPECT_NEAR(r.x, want.x, 0.01) << what;
    EXPECT_NEAR(r.y, want.y, 0.01) << what;
    EXPECT_NEAR(r.w, want.w, 0.01) << what;
    EXPECT_NEAR(r.h, want.h, 0.01) << what;
  }

  engine::GameObject* canvas;
};

TEST_F(Ui, AnchorsPositionsSizesAndScalePlaceElements) {
  auto* panel = Element("Panel", canvas, {0, 1}, {10, -10}, {200, 100}, {0, 1});
  // The width is 200 - 20 = 180 and the height 100 + 0. Centred on the panel's middle at (110,
  // 540), that starts at x = 20, y = 490.
  auto* inset = Element("Inset", panel, {0.5f, 0.5f}, {0, 0}, {-20, 0});
  auto* fill = world->CreateObject("Fill", panel);  // no RectTransform: fills its parent
  auto* grown = Element("Grown", canvas, {0.5f, 0.5f}, {0, 0}, {100, 100});
  grown->SetLocalScale({2, 2});
  // The parent's scale applies to the offset and to the size. Grown's top right corner is (650,
  // 400), the offset of -10 counts as -20, and the 40-pixel square hangs from (630, 380), which
  // gives (590, 340).
  auto* inner = Element("Inner", grown, {1, 1}, {-10, -10}, {20, 20}, {1, 1});
  grown->SetLocalPosition({50, 0});
  world->Frame(0.01f);
  ExpectRect(RectOf(panel), {10, 490, 200, 100}, "top-left anchored panel");
  ExpectRect(RectOf(inset), {20, 490, 180, 100}, "negative size is parent less that");
  (void)fill;
  ExpectRect(RectOf(grown), {450, 200, 200, 200}, "scaled about its pivot, moved by its local position");
  ExpectRect(RectOf(inner), {590, 340, 40, 40}, "children inherit the scale");
}

TEST_F(Ui, VerticalLayoutStacksRowsAddedAtRunTime) {
  // The pivot is on the top edge, so the list grows downwards as the layout sets its height. Two
  // rows make 5 + 50 + 10 + 50 + 5 = 120, hence a bottom at 600 - 120 = 480.
  auto* list = Element("List", canvas, {0.5f, 1}, {0, 0}, {300, 0}, {0.5f, 1});
  auto* layout = list->AddComponent<engine::VerticalLayout>();
  layout->spacing = 10;
  layout->padding = 5;
  std::vector<engine::GameObject*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(Element("Row", list, {}, {}, {i == 1 ? 100.f : 0.f, 50}));
  // A switched-off row takes neither height nor spacing, so the first check counts two rows, not
  // three.
  rows[2]->SetActive(false);
  world->Frame(0.01f);
  ExpectRect(RectOf(list), {350, 480, 300, 120}, "fits two rows, spacing and padding");
  ExpectRect(RectOf(rows[0]), {355, 545, 290, 50}, "width 0 fills less padding");
  ExpectRect(RectOf(rows[1]), {450, 485, 100, 50}, "narrow row centred");
  rows[2]->SetActive(true);
  // Late comes after the third row among the children and so stacks below it: 485 - 10 - 50 = 425
  // for the third, then 425 - 10 - 20 = 395.
  rows.push_back(Element("Late", list, {}, {}, {0, 20}));
  world->Frame(0.01f);
  ExpectRect(RectOf(rows[2]), {355, 425, 290, 50}, "switched-on row joins");
  ExpectRect(RectOf(rows[3]), {355, 395, 290, 20}, "row created at run time joins");
}

TEST_F(Ui, HorizontalLayoutPlacesTilesLeftToRightCentredOrFromTheLeft) {
  auto* strip = Element("Strip", canvas, {0.5f, 0}, {0, 0}, {600, 120}, {0.5f, 0});
  auto* layout = strip->AddComponent<engine::HorizontalLayout>();
  layout->spacing = 20;
  layout->padding = 10;
  std::vector<engine::GameObject*> tiles;
  // The three tiles cover the size cases: no size at all, a width only, and a height only. On the
  // strip's 120 pixels less padding the filled height is 100, and a missing width copies the
  // tile's height.
  for (int i = 0; i < 3; ++i) tiles.push_back(Element("Tile", strip, {}, {}, {i == 1 ? 150.f : 0.f, i == 2 ? 60.f : 0.f}));
  world->Frame(0.01f);
  // 100 + 150 + 60 wide with two gaps: 350, centred in 600 from x = 200.
  ExpectRect(RectOf(tiles[0]), {325, 10, 100, 100}, "width 0 is square on the filled height");
  ExpectRect(RectOf(tiles[1]), {445, 10, 150, 100}, "own width");
  ExpectRect(RectOf(tiles[2]), {615, 30, 60, 60}, "own height, centred across");
  // Uncentred, the first tile starts at the strip's left edge plus padding, 200 + 10. With the
  // middle tile off, the last follows at 210 + 100 + 20 = 330.
  layout->centred = false;
  tiles[1]->SetActive(false);
  world->Frame(0.01f);
  ExpectRect(RectOf(tiles[0]), {210, 10, 100, 100}, "from the left edge, inside the padding");
  ExpectRect(RectOf(tiles[2]), {330, 30, 60, 60}, "a switched-off tile leaves no gap");
}

TEST_F(Ui, ACanvasThatReceivesNoInputLetsTapsThroughAndIsStillFound) {
  int clicks = 0;
  auto* buttonObj = Element("Button", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
  buttonObj->AddComponent<engine::UIImage>();
  buttonObj->AddComponent<engine::UIButton>()->AddListener([&] { ++clicks; });
  auto* other = world->CreateObject("Other");
  other->AddComponent<engine::Canvas>();
  // Switched off before the receivers are collected, to show that the search does not skip
  // inactive canvases.
  other->SetActive(false);
  world->Frame(0.01f);
  auto receivers = engine::UiInputReceivers(*world);
  ASSERT_EQ(receivers.size(), 2u) << "switched-off canvases count too: they come back on with the rest";
  // The same pointers serve to turn input off here and on again below, so the canvases must
  // outlive both loops.
  for (auto* r : receivers) r->receivesInput = false;
  world->Frame(0.01f);
  EXPECT_FALSE(render->UiBlocks({500, 300}));
  Tap({500, 300});
  EXPECT_EQ(clicks, 0);
  for (auto* r : receivers) r->receivesInput = true;
  world->Frame(0.01f);
  Tap({500, 300});
  EXPECT_EQ(clicks, 1);
}

class Scrolling : public Ui {
 protected:
  Scrolling() {
    // Tweens have to be installed in the world before a test here starts one.
    engine::InstallTweens(*world);
    view = Element("View", canvas, {0.5f, 0.5f}, {0, 0}, {400, 300});
    view->AddComponent<engine::UIImage>()->color = {1, 1, 1, 1};
    scroll = view->AddComponent<engine::ScrollView>();
    // Anchored and pivoted at the top middle, the content takes the view's width of 400, and its
    // layout gives it ten rows of 100. Of those 1000 pixels the view shows 300, so the scroll
    // range is 700, the number behind the positions checked below.
    content = Element("Content", view, {0.5f, 1}, {0, 0}, {0, 0}, {0.5f, 1});
    content->AddComponent<engine::VerticalLayout>()->spacing = 0;
    for (int i = 0; i < 10; ++i) {
      auto* row = Element("Row", content, {}, {}, {0, 100});
      row->AddComponent<engine::UIImage>();
      // Each row records its own index, so a test sees which row was clicked and in what order.
      row->AddComponent<engine::UIButton>()->AddListener([this, i] { clicked.push_back(i); });
    }
    world->Frame(0.01f);
  }
  float FirstRowTop() { auto r = RectOf(content->Child(0)); return r.y + r.h; }
  float LastRowBottom() { return RectOf(content->Child(9)).y; }

  engine::GameObject* view;
  engine::ScrollView* scroll;
  engine::GameObject* content;
  std::vector<int> clicked;
};

TEST_F(Scrolling, FloatTweenDrivesThePositionFromTopToBottom) {
  EXPECT_FLOAT_EQ(FirstRowTop(), 450) << "1 shows the top";
  // The setter receives the values on the way from the getter's current 1 to the target 0, over
  // one second.
  engine::Tween::Float(
      *view, [this] { return scroll->VerticalNormalizedPosition(); },
      [this](float v) { scroll->SetVerticalNormalizedPosition(v); }, 0, 1);
  // 70 frames of 1/60 second are about 1.17 seconds, past the tween's end, so the exact end value
  // can be expected.
  for (int i = 0; i < 70; ++i) world->Frame(1.f / 60.f);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
  EXPECT_FLOAT_EQ(LastRowBottom(), 150) << "0 shows the bottom";
  // Halfway leaves half of the 700 pixels above the view: the first row's top moves from 450 to
  // 800.
  scroll->SetVerticalNormalizedPosition(0.5f);
  world->Frame(0.01f);
  EXPECT_FLOAT_EQ(FirstRowTop(), 450 + 350);
  // Values outside 0 to 1 are clamped as they are set, with no frame needed in between.
  scroll->SetVerticalNormalizedPosition(7);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(Scrolling, DragScrollsAndCancelsTheRowPressButATapClicks) {
  // At the top position the first row spans y 350 to 450, so canvas y 420 lies on row 0.
  Tap({500, 420});
  EXPECT_EQ(clicked, std::vector<int>{0});
  // 70 of 700 scrollable pixels is a tenth, so the position falls from 1 to 0.9 and the first
  // row's top rises from 450 to 520.
  Tap({500, 420}, {0, 70});  // finger moves up 70 px: content follows
  EXPECT_EQ(clicked, std::vector<int>{0}) << "a drag is no tap";
  EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.9f, 1e-4);
  world->Frame(0.01f);
  EXPECT_NEAR(FirstRowTop(), 520, 1e-3);
  Tap({500, 420}, {0, -500});  // past the top: clamped
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
  // The view ends at y = 150. With the list at its top, row 3 spans 50 to 150 and would lie under
  // this point were it not clipped.
  Tap({500, 100});  // below the view: rows clipped away there take no tap
  EXPECT_EQ(clicked, std::vector<int>{0});
}

TEST_F(Ui, TapsReachTheTopmostTargetAndClickOnlyOnRelease) {
  int clicks = 0;
  auto* buttonObj = Element("Button", canvas, {0.5f, 0.5f}, {0, 0}, {200, 100});
  buttonObj->AddComponent<engine::UIImage>();
  auto* button = buttonObj->AddComponent<engine::UIButton>();
  button->AddListener([&] { ++clicks; });
  // With size zero the label covers the whole button, so the taps in the middle meet the text
  // first.
  auto* label = Element("Label", buttonObj, {0.5f, 0.5f}, {}, {0, 0});
  label->AddComponent<engine::UIText>()->text = "Go";
  world->Frame(0.01f);

  EXPECT_TRUE(render->UiBlocks({500, 300}));
  EXPECT_FALSE(render->UiBlocks({100, 100})) << "empty canvas lets taps through to the world";
  Tap({500, 300});
  EXPECT_EQ(clicks, 1) << "a tap on the text is the button's";
  // Pointer is called directly, as Tap hides its result and the state between press and release.
  // The centre (500, 300) is the same point with y up or down.
  EXPECT_TRUE(render->Pointer(PointerPhase::Down, {500, 300}));
  EXPECT_TRUE(button->IsPressed());
  EXPECT_EQ(clicks, 1) << "nothing before the release";
  // The button spans x 400 to 600. Leaving it ends the press, so the release at 900 is no click.
  render->Pointer(PointerPhase::Move, {900, 300});
  EXPECT_FALSE(button->IsPressed());
  render->Pointer(PointerPhase::Up, {900, 300});
  EXPECT_EQ(clicks, 1) << "released elsewhere";

  button->interactable = false;
  Tap({500, 300});
  EXPECT_EQ(clicks, 1) << "not interactable";
  button->interactable = true;

  // Being created after the button puts the cover above it, and size zero stretches it over the
  // canvas. No frame is run before the next press, so the pointer has to see the new element at
  // once.
  auto* cover = Element("Cover", canvas, {0.5f, 0.5f}, {}, {0, 0});
  cover->AddComponent<engine::UIImage>()->color = {0, 0, 0, 0.5f};
  EXPECT_TRUE(render->Pointer(PointerPhase::Down, {500, 300}));
  render->Pointer(PointerPhase::Up, {500, 300});
  EXPECT_EQ(clicks, 1) << "a panel above takes the tap";
  // Still drawn, but passed over when the pointer looks for a target.
  cover->GetComponent<engine::UIImage>()->raycastTarget = false;
  Tap({500, 300});
  EXPECT_EQ(clicks, 2) << "unless it is no raycast target";
}

TEST_F(Ui, ClickRunsTheSceneEventListToo) {
  auto* target = world->CreateObject("Target");
  auto* buttonObj = Element("Button", canvas, {0.5f, 0.5f}, {}, {100, 100});
  auto* button = buttonObj->AddComponent<engine::UIButton>();
  // The call names its component and method by text. The UIImage is added to the target only on
  // the next line, so the names must be looked up at the click and not here.
  button->onClick.calls.push_back({target, "UIImage", "SetSprite", std::string("ui/star"), 0});
  auto* image = target->AddComponent<engine::UIImage>();
  Tap({500, 300});
  EXPECT_EQ(image->sprite.name, "ui/star");
}

TEST_F(Ui, DrawsAboveTheWorldWithTextInItsColour) {
  // A sprite of 10 by 6 units fills the output, with a high sorting order of 1000. The panel must
  // still come out on top.
  AddSprite("World", {1, 0, 0, 1}, {}, "Particle", 1000)->size = {10, 6};
  auto* panel = Element("Panel", canvas, {0.5f, 0.5f}, {}, {400, 200});
  panel->AddComponent<engine::UIImage>()->color = {0, 0, 1, 1};
  auto* label = Element("Label", panel, {0.5f, 0.5f}, {}, {0, 0});
  auto* text = label->AddComponent<engine::UIText>();
  text->text = "Hello";
  text->fontSize = 60;
  text->color = {1, 1, 0, 1};
  const auto& frame = Draw();
  EXPECT_TRUE(Near(At(frame, 50, 50), {255, 0, 0, 255})) << "world outside the panel";
  EXPECT_TRUE(Near(At(frame, 320, 220), {0, 0, 255, 255})) << "panel over the world";
  int yellow = 0, outsideText = 0;
  // Scans just the panel's area, x 300 to 700 and y 200 to 400. Pixels close to the text colour
  // count as yellow within 100 across and 40 down of the centre, and as outsideText elsewhere.
  // Blended glyph edges beyond the tolerance count as neither.
  for (int y = 200; y < 400; ++y)
    for (int x = 300; x < 700; ++x)
      if (Near(At(frame, x, y), {255, 255, 0, 255}, 40)) (std::abs(x - 500) < 100 && std::abs(y - 300) < 40 ? yellow : outsideText)++;
  EXPECT_GT(yellow, 300) << "glyphs drawn, centred";
  EXPECT_EQ(outsideText, 0);
}

// Game code asks the layout what covers the screen between frames; a layout
// kept from the last drawn frame would still list (and point at) the objects
// a scene unload has just destroyed.
TEST_F(Ui, TheLayoutAskedForAfterAnUnloadListsOnlyWhatIsLeft) {
  auto* dim = Element("Dim", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 600});
  dim->AddComponent<engine::UIImage>();
  Draw();
  // Without nodes before the unload, the empty lists after it would prove nothing.
  ASSERT_FALSE(render->Ui().Nodes().empty());
  // The fixture's canvas goes too, so neither canvas nor dim may be used from here on.
  world->UnloadSceneObjects();
  EXPECT_TRUE(render->Ui().Nodes().empty());
  EXPECT_TRUE(render->Ui().Canvases().empty());
}

}  // namespace
}  // namespace rendertest
