#pragma once
// UiLayout: the UI pass that lays out every canvas in draw order and routes the pointer through it.
//
// The UI pass: lays out every canvas (RectTransform, VerticalLayout, ScrollView,
// pressed buttons) into one list in draw order, and routes the pointer through
// it. The topmost raycast target under a tap takes it; a drag that starts on a
// scroll view's content scrolls it and cancels the button press under it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

namespace engine {

class Canvas;
class UIImage;
class UIText;
class UIButton;
class ScrollView;

enum class PointerPhase { Down, Move, Up };

struct UiNode {
  GameObject* object = nullptr;
  int parent = -1;  // index in the list; -1 for a canvas root
  int canvas = 0;   // index into the canvases
  Rect rect;        // canvas reference pixels, y up
  Rect clip;        // what of it may show (scroll views clip their content)
  float scale = 1;  // accumulated object scale
  UIImage* image = nullptr;
  UIText* text = nullptr;
  UIButton* button = nullptr;
  ScrollView* scroll = nullptr;
  float scrollExcess = 0;  // content height beyond the view, for drags
};

struct UiCanvas {
  Canvas* canvas = nullptr;
  Vec2 reference{1000, 600};
};

class UiLayout {
 public:
  // viewport: the letterboxed area in output pixels (top-left origin, y down);
  // screen: the whole output (none: the viewport's own size, no bars). An
  // image that spans its canvas's full width (or height) - a popup's dim, a
  // full-screen panel - is drawn and hit across the bars to the screen's
  // edges; its children, and everything else, keep their places in the view.
  void Build(World& world, Rect viewport, Vec2 screen = {});
  // The same for the canvases given, switched on or not: a scene built but
  // not yet in the world, whose load asks for the sizes its UI draws at.
  void Build(std::vector<Canvas*> canvases, Rect viewport, Vec2 screen = {});
  // Lays out one tree at its reference resolution with every object in it
  // counted as switched on (buttons waiting in hidden popups too), for a
  // checker's look at a scene that is built but not running.
  void BuildEveryObject(GameObject& root, Vec2 reference = {1000, 600});
  const std::vector<UiNode>& Nodes() const { return nodes; }
  const std::vector<UiCanvas>& Canvases() const { return canvases; }
  // A canvas rectangle in output pixels (top-left origin).
  Rect ToScreen(int canvas, Rect canvasRect) const;
  Vec2 ToCanvas(int canvas, Vec2 screen) const;
  float CanvasScale(int canvas) const;
  // screen: output pixels. True when the UI takes the pointer (a press on a
  // raycast target, and the moves and release that follow it).
  bool Pointer(PointerPhase phase, Vec2 screen);
  // Whether a press at `screen` would land on the UI.
  bool Blocks(Vec2 screen) const;

 private:
  void Place(GameObject& object, int parent, int canvas, Rect slot, bool slotIsFinal, float parentScale, Rect clip);
  int HitTest(Vec2 screen) const;
  Rect Bleed(int canvas, Rect rect) const;

  std::vector<UiNode> nodes;
  std::vector<UiCanvas> canvases;
  Rect viewport{0, 0, 1000, 600};
  Vec2 screen{1000, 600};
  Ref<UIButton> pressed;
  Ref<ScrollView> scrolling;
  int scrollCanvas = 0;
  bool captured = false;
  bool everyObject = false;
  bool dragging = false;
  Vec2 downAt, lastAt;  // canvas pixels of the scroll view's canvas
};

}  // namespace engine
