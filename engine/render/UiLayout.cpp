/*
 * Flattens trees of UI objects into one node list, parents before their children, and answers hits
 * and drags from that list. Build starts Place at each outermost canvas; Place settles a
 * rectangle, records it and recurses with slots worked out from it. Layout runs in canvas
 * reference pixels with y up, and ToScreen and ToCanvas convert to and from output pixels with y
 * down. Pointer reads the nodes of the latest build but keeps its capture, pressed button and
 * scroll view apart from them, so a gesture carries on across rebuilds.
 */
#include "engine/render/UiLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/HorizontalLayout.h"
#include "engine/render/RectTransform.h"
#include "engine/render/ScrollView.h"
#include "engine/render/UIButton.h"
#include "engine/render/UIImage.h"
#include "engine/render/UIText.h"
#include "engine/render/VerticalLayout.h"

namespace engine {
namespace {

// Drag distance (reference pixels) before a press on scrollable content becomes a scroll.
constexpr float kDragThreshold = 10;

// Null for a component that is absent or disabled, so Place treats an object with a switched-off
// layout like one without it.
template <class T> T* Live(const GameObject& o) {
  T* c = o.GetComponent<T>();
  return c && c->Enabled() ? c : nullptr;
}

// Rectangles that don't overlap give a width or height of 0, not a negative one.
Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The result is unscaled; callers multiply it by the node's scale. A nested fitting layout is
// measured from its own rows, not its stored size. Padding 5, rows of 40 and 60 and spacing 10
// give 10 + 100 + 10 = 120.
float FitHeight(const GameObject& o, const VerticalLayout& vl, bool everyObject) {
  float h = 2 * vl.padding;
  int rows = 0;
  for (GameObject* c : o.Children()) {
    if (!everyObject && !c->ActiveSelf()) continue;
    auto* rt = c->GetComponent<RectTransform>();
    auto* inner = Live<VerticalLayout>(*c);
    float rowH = inner && inner->fitHeight ? FitHeight(*c, *inner, everyObject) : (rt ? std::max(rt->size.y, 0.f) : 0.f);
    h += rowH;
    ++rows;
  }
  if (rows > 1) h += vl.spacing * (rows - 1);
  return h;
}

// A horizontal layout's child: its height (filling the layout when 0 or less)
// and its width (its height when 0 or less).
Vec2 CellSize(const GameObject& child, const HorizontalLayout& hl, Rect layout, float scale) {
  auto* rt = child.GetComponent<RectTransform>();
  float h = rt && rt->size.y > 0 ? rt->size.y * scale : std::max(0.f, layout.h - 2 * hl.padding * scale);
  float w = rt && rt->size.x > 0 ? rt->size.x * scale : h;
  return {w, h};
}

// A size of 0 or less is taken relative to the parent: -20 in a parent of 300 at scale 1 gives
// 280, and 0 fills it.
float Extent(float wanted, float parentExtent, float scale) {
  return wanted > 0 ? wanted * scale : std::max(0.f, parentExtent + wanted * scale);
}

}  // namespace

void UiLayout::Build(World& world, Rect vp, Vec2 output) {
  std::vector<Canvas*> found = world.ComponentsOfType<Canvas>();
  std::erase_if(found, [](Canvas* c) { return !c->IsActiveAndEnabled(); });
  Build(std::move(found), vp, output);
}

void UiLayout::Build(std::vector<Canvas*> found, Rect vp, Vec2 output) {
  viewport = vp;
  screen = output.x > 0 && output.y > 0 ? output : Vec2{vp.x + vp.w, vp.y + vp.h};
  nodes.clear();
  canvases.clear();
  // Stable, so canvases with equal sortingOrder stay in the order they were passed in. Higher
  // orders land later in the list, where HitTest looks first.
  std::stable_sort(found.begin(), found.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : found) {
    // A canvas inside another canvas's tree is drawn with that tree.
    bool nested = false;
    for (GameObject* p = c->Object().Parent(); p && !nested; p = p->Parent()) nested = p->GetComponent<Canvas>();
    if (nested) continue;
    UiCanvas info{c, c->referenceResolution};
    // The conversions divide by both sides of the reference, so one bad side replaces the pair.
    if (info.reference.x <= 0 || info.reference.y <= 0) info.reference = {1000, 600};
    canvases.push_back(info);
    Rect full{0, 0, info.reference.x, info.reference.y};
    // The slot is final for a root: its own position, scale and pivot don't move it off the full
    // canvas.
    Place(c->Object(), -1, static_cast<int>(canvases.size()) - 1, full, true, 1, full);
  }
}

void UiLayout::BuildEveryObject(GameObject& root, Vec2 reference) {
  nodes.clear();
  canvases.clear();
  // Place and FitHeight read this flag. It is cleared again below, or a later Build would lay out
  // inactive objects too.
  everyObject = true;
  auto* canvas = root.GetComponent<Canvas>();
  UiCanvas info{canvas, canvas ? canvas->referenceResolution : reference};
  if (info.reference.x <= 0 || info.reference.y <= 0) info.reference = {1000, 600};
  canvases.push_back(info);
  Rect full{0, 0, info.reference.x, info.reference.y};
  // With viewport, screen and reference all equal, the scale is 1 and there are no bars, so Bleed
  // changes nothing.
  viewport = full;
  screen = {full.w, full.h};
  Rect slot = full;
  // A tree without a canvas (a template of one element) is laid out as if it
  // stood on one the size of the reference screen.
  if (auto* rt = root.GetComponent<RectTransform>(); rt && !canvas) {
    float w = Extent(rt->size.x, full.w, 1), h = Extent(rt->size.y, full.h, 1);
    Vec2 at{full.w * rt->anchor.x + rt->position.x, full.h * rt->anchor.y + rt->position.y};
    slot = {at.x - rt->pivot.x * w, at.y - rt->pivot.y * h, w, h};
  }
  Place(root, -1, 0, slot, true, 1, full);
  everyObject = false;
}

// Unless the slot is final, the object's local position shifts it and its local scale sizes it
// about the pivot. The node is added before its children, so a parent's index is lower than its
// child's.
void UiLayout::Place(GameObject& o, int parent, int canvas, Rect slot, bool slotIsFinal, float parentScale,
                     Rect clip) {
  UiNode node;
  node.object = &o;
  node.parent = parent;
  node.canvas = canvas;
  node.image = Live<UIImage>(o);
  node.text = Live<UIText>(o);
  node.button = Live<UIButton>(o);
  node.scroll = Live<ScrollView>(o);
  auto* rt = o.GetComponent<RectTransform>();
  if (slotIsFinal) {
    node.rect = slot;
    node.scale = parentScale;
  } else {
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    Vec2 ls = o.LocalScale();
    // This feeds node.scale as well, so everything inside a held button shrinks with it.
    if (node.button && node.button->pressed) ls = ls * node.button->pressedScale;
    Vec2 lp = o.LocalPosition();
    Vec2 pivotAt{slot.x + pivot.x * slot.w + lp.x * parentScale, slot.y + pivot.y * slot.h + lp.y * parentScale};
    float w = slot.w * std::abs(ls.x), h = slot.h * std::abs(ls.y);
    // A slot at x 100, 200 wide, with pivot 0.5 and scale 0.95 keeps its pivot at 200 and becomes
    // 190 wide at x 105.
    node.rect = {pivotAt.x - pivot.x * w, pivotAt.y - pivot.y * h, w, h};
    node.scale = parentScale * std::abs(ls.x);
  }
  node.clip = clip;
  if (rt) rt->rect = node.rect;
  // Taken before the bleed below, so children and the scroll clip are placed from the unwidened
  // rectangle.
  const Rect P = node.rect;
  if (node.image) {
    Rect bled = Bleed(canvas, node.rect);
    if (bled.w != node.rect.w || bled.h != node.rect.h) {
      // The clip is widened too, since HitTest needs the point inside both rectangles.
      node.clip = Bleed(canvas, clip);
      node.rect = bled;
    }
  }
  // An index, not a reference: the recursive calls append to `nodes`, which may move its storage.
  int self = static_cast<int>(nodes.size());
  nodes.push_back(node);

  const float S = node.scale;
  Rect childClip = node.scroll ? Intersect(clip, P) : clip;
  auto* vl = Live<VerticalLayout>(o);
  GameObject* content = node.scroll ? node.scroll->Content() : nullptr;
  // With y up the stack starts at the top edge and the cursor moves down by each row.
  float cursor = P.y + P.h - (vl ? vl->padding * S : 0);
  auto* hl = vl ? nullptr : Live<HorizontalLayout>(o);
  float across = P.x + (hl ? hl->padding * S : 0);
  // Centring needs the total width before the first cell is placed. Two cells of 50 with spacing
  // 10 take 110, so in a width of 300 they start 95 in; the padding set above no longer counts.
  if (hl && hl->centred) {
    float total = 0;
    int cells = 0;
    for (GameObject* child : o.Children()) {
      if ((!everyObject && !child->ActiveSelf()) || child->GetComponent<Canvas>()) continue;
      total += CellSize(*child, *hl, P, S).x;
      ++cells;
    }
    if (cells > 1) total += hl->spacing * S * (cells - 1);
    across = P.x + (P.w - total) / 2;
  }
  for (GameObject* child : o.Children()) {
    if ((!everyObject && !child->ActiveSelf()) || child->GetComponent<Canvas>()) continue;
    auto* crt = child->GetComponent<RectTransform>();
    auto* cvl = Live<VerticalLayout>(*child);
    // -1 means the height isn't fitted; 0 is a real result, for a layout with no rows or padding.
    float fitH = cvl && cvl->fitHeight ? FitHeight(*child, *cvl, everyObject) : -1;
    Rect s = P;
    if (vl) {
      float rowH = fitH >= 0 ? fitH * S : (crt ? std::max(crt->size.y, 0.f) * S : 0);
      float rowW = crt && crt->size.x > 0 ? crt->size.x * S : std::max(0.f, P.w - 2 * vl->padding * S);
      s = {P.x + (P.w - rowW) / 2, cursor - rowH, rowW, rowH};
      cursor -= rowH + vl->spacing * S;
    } else if (hl) {
      Vec2 cell = CellSize(*child, *hl, P, S);
      s = {across, P.y + (P.h - cell.y) / 2, cell.x, cell.y};
      across += cell.x + hl->spacing * S;
    } else if (crt) {
      float w = Extent(crt->size.x, P.w, S);
      float h = fitH >= 0 ? fitH * S : Extent(crt->size.y, P.h, S);
      // The anchor is a fraction of the parent, the pivot a fraction of the child set on that
      // point. With both at (1, 1) and position (-10, -10), the child's top right corner sits 10
      // inside the parent's at scale 1.
      Vec2 at{P.x + crt->anchor.x * P.w + crt->position.x * S, P.y + crt->anchor.y * P.h + crt->position.y * S};
      s = {at.x - crt->pivot.x * w, at.y - crt->pivot.y * h, w, h};
    }
    if (child == content) {
      float excess = std::max(0.f, s.h - P.h);
      // Replaces the y found above. Position 1 lines up the tops and 0 the bottoms: content of 500
      // in a view of 200 has an excess of 300 to travel. Shorter content has no excess and stays
      // at the top.
      s.y = P.y + P.h - s.h + (1 - node.scroll->verticalNormalizedPosition) * excess;
      nodes[self].scrollExcess = excess;
    }
    Place(*child, self, canvas, s, false, S, childClip);
  }
}

// Canvas pixels the bars add on each side, when `r` spans the canvas on that axis.
Rect UiLayout::Bleed(int canvas, Rect r) const {
  Vec2 ref = canvases[canvas].reference;
  float sx = viewport.w / ref.x, sy = viewport.h / ref.y;
  if (sx <= 0 || sy <= 0) return r;
  constexpr float kSlack = 0.5f;  // canvas pixels: a rect that fills, give or take rounding
  if (r.x <= kSlack && r.x + r.w >= ref.x - kSlack) {
    // Bars are measured in output pixels, so they are divided by the scale. A viewport 1000 wide
    // at x 100 on a screen of 1200, with a reference of 500, has scale 2 and gains 50 on each
    // side.
    float left = viewport.x / sx, right = (screen.x - viewport.x - viewport.w) / sx;
    r.x -= left, r.w += left + right;
  }
  if (r.y <= kSlack && r.y + r.h >= ref.y - kSlack) {
    float top = viewport.y / sy, bottom = (screen.y - viewport.y - viewport.h) / sy;
    // With y up, the rectangle's origin moves down by the bottom bar.
    r.y -= bottom, r.h += top + bottom;
  }
  return r;
}

Rect UiLayout::ToScreen(int canvas, Rect r) const {
  Vec2 ref = canvases[canvas].reference;
  float sx = viewport.w / ref.x, sy = viewport.h / ref.y;
  // The height is subtracted as well because the result starts at the top edge: y 500 and height
  // 100 in a reference of 600 gives the viewport's top.
  return {viewport.x + r.x * sx, viewport.y + (ref.y - r.y - r.h) * sy, r.w * sx, r.h * sy};
}

Vec2 UiLayout::ToCanvas(int canvas, Vec2 p) const {
  Vec2 ref = canvases[canvas].reference;
  float sx = viewport.w / ref.x, sy = viewport.h / ref.y;
  return {(p.x - viewport.x) / sx, ref.y - (p.y - viewport.y) / sy};
}

float UiLayout::CanvasScale(int canvas) const { return viewport.w / canvases[canvas].reference.x; }

int UiLayout::HitTest(Vec2 screen) const {
  // Walks from the end so that the node laid out last wins. A button is a target even without an
  // image, and content scrolled out of view fails the clip test.
  for (int i = static_cast<int>(nodes.size()) - 1; i >= 0; --i) {
    const UiNode& n = nodes[i];
    bool target = (n.image && n.image->raycastTarget) || n.button;
    if (!target || !canvases[n.canvas].canvas->receivesInput) continue;
    Vec2 p = ToCanvas(n.canvas, screen);
    if (n.rect.Contains(p) && n.clip.Contains(p)) return i;
  }
  return -1;
}

bool UiLayout::Blocks(Vec2 screen) const { return HitTest(screen) >= 0; }

bool UiLayout::Pointer(PointerPhase phase, Vec2 screen) {
  // Found by object each time, because node indices don't last beyond a build. Null when the
  // object isn't in the current list.
  auto nodeOf = [this](const Component* c) -> const UiNode* {
    for (const auto& n : nodes)
      if (c && n.object == &c->Object()) return &n;
    return nullptr;
  };
  switch (phase) {
    case PointerPhase::Down: {
      // A second press during a gesture is taken but changes nothing.
      if (captured) return true;
      int hit = HitTest(screen);
      if (hit < 0) return false;
      captured = true;
      dragging = false;
      // Climbs to the nearest button, so a press on an image inside it counts. A button that isn't
      // interactable ends the climb, and an outer one is not pressed.
      for (int i = hit; i >= 0; i = nodes[i].parent)
        if (UIButton* b = nodes[i].button) {
          if (b->interactable) {
            pressed = b;
            b->pressed = true;
          }
          break;
        }
      for (int i = hit; i >= 0; i = nodes[i].parent)
        if (nodes[i].scroll) {
          scrolling = nodes[i].scroll;
          scrollCanvas = nodes[i].canvas;
          downAt = lastAt = ToCanvas(scrollCanvas, screen);
          break;
        }
      return true;
    }
    case PointerPhase::Move: {
      if (!captured) return false;
      if (ScrollView* s = scrolling.Get()) {
        Vec2 p = ToCanvas(scrollCanvas, screen);
        // Measured from the press point, so slow movement adds up. Once over the threshold, the
        // button is let go and the release can't click it.
        if (!dragging && std::abs(p.y - downAt.y) > kDragThreshold) {
          dragging = true;
          if (UIButton* b = pressed.Get()) b->pressed = false;
          pressed = nullptr;
        }
        if (dragging) {
          const UiNode* n = nodeOf(s);
          // The check avoids dividing by zero when the content fits. Moving up 30 with an excess
          // of 300 lowers the position by 0.1, which shifts the content up by the same 30.
          if (n && n->scrollExcess > 0)
            s->SetVerticalNormalizedPosition(s->verticalNormalizedPosition - (p.y - lastAt.y) / n->scrollExcess);
        }
        // Kept current before the drag begins too, so crossing the threshold doesn't make the
        // content jump by the whole distance.
        lastAt = p;
      }
      // Sliding off only lifts the pressed look; `pressed` stays set, so sliding back restores it.
      if (UIButton* b = pressed.Get())
        if (const UiNode* n = nodeOf(b)) b->pressed = n->rect.Contains(ToCanvas(n->canvas, screen));
      return true;
    }
    case PointerPhase::Up: {
      if (!captured) return false;
      captured = false;
      dragging = false;
      scrolling = nullptr;
      UIButton* b = pressed.Get();
      pressed = nullptr;
      if (b) {
        b->pressed = false;
        const UiNode* n = nodeOf(b);
        // Click comes last, with the gesture state already cleared, because its handlers may start
        // another layout or destroy the button.
        if (n && n->rect.Contains(ToCanvas(n->canvas, screen))) b->Click();
      }
      return true;
    }
  }
  return false;
}

}  // namespace engine
