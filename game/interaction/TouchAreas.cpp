/*
 * Measures how large the pressable parts of a scene object are in world units and turns those
 * under kMinTouchSpan into text lines for the scene checker. Collider areas are judged object by
 * object, from the box around all their shapes at the scale they show at. UI buttons are judged
 * per canvas tree, when the check reaches the tree's root. AddTouchAreaCheck registers both with
 * the engine, and the measuring keeps no state from one object to the next.
 */
#include "game/interaction/TouchAreas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Canvas.h"
#include "engine/render/RectTransform.h"
#include "engine/render/UIButton.h"
#include "engine/render/UiLayout.h"
#include "engine/scene/Checker.h"
#include "engine/scene/SceneFile.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {
namespace {

bool MeantToBePressed(const engine::GameObject& object) {
  for (auto& c : object.Components()) {
    if (c->Type().handlesPress) return true;
    if (auto* active = engine::As<ActiveToPlay>(c.get()); active && active->Help.Id()) return true;  // dormant: test the id, not the object
  }
  return false;
}

// A popup's panel (the `root` its component grows and shrinks) waits shrunk
// in the scene and shows at scale 1: measure it as shown.
bool IsGrowingPanel(const engine::GameObject& object) {
  // Only the object and its direct parent are searched for the component; a `root` field held
  // further up does not count.
  for (const engine::GameObject* holder : {&object, static_cast<const engine::GameObject*>(object.Parent())}) {
    if (!holder) continue;
    for (auto& c : holder->Components())
      if (const engine::FieldInfo* f = c->Type().FindField("root"); f && f->asObject && f->asObject(*c) == &object)
        return true;
  }
  return false;
}

engine::Vec2 ShownScale(const engine::GameObject& object) {
  engine::Vec2 scale{1, 1};
  // Multiplies the local scales up to the top of the tree and skips a growing panel's own factor.
  // An object at 0.5 in a panel stored at 0.1 under a parent at 2 comes out as 0.5 x 2 = 1.
  for (const engine::GameObject* o = &object; o; o = o->Parent())
    if (!IsGrowingPanel(*o)) scale = engine::Vec2::Scale(scale, o->LocalScale());
  return scale;
}

std::string Size(engine::Vec2 size) {
  char text[64];
  std::snprintf(text, sizeof text, "%.2f x %.2f units", size.x, size.y);
  return text;
}

void SmallButtons(engine::GameObject& root, std::vector<std::string>& out) {
  engine::UiLayout layout;
  layout.BuildEveryObject(root);
  // Reference pixels in one world unit: a canvas 1000 wide gives 100, so a button of 80 by 200
  // pixels measures 0.80 x 2.00 and is reported. front() needs at least one canvas in the layout,
  // so call this with a canvas root only.
  const float unitPixels = layout.Canvases().front().reference.x / 10;
  for (const engine::UiNode& node : layout.Nodes()) {
    if (!node.button) continue;
    engine::Vec2 size{node.rect.w / unitPixels, node.rect.h / unitPixels};
    if (std::min(size.x, size.y) < kMinTouchSpan)
      out.push_back("touch area under 1 unit across: button \"" + engine::PathOf(*node.object) + "\" is " + Size(size));
  }
}

}  // namespace

std::optional<engine::Vec2> ColliderTouchArea(const engine::GameObject& object) {
  auto colliders = object.GetComponents<engine::Collider2D>();
  if (colliders.empty() || !MeantToBePressed(object)) return std::nullopt;
  const float inf = std::numeric_limits<float>::infinity();
  // The bounds start inside out, so the first point taken sets both corners. If no point comes, lo
  // stays above hi, which is how the end of the method recognises an empty area.
  engine::Vec2 lo{inf, inf}, hi{-inf, -inf};
  auto take = [&](engine::Vec2 p) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  };
  const engine::Vec2 scale = ShownScale(object);
  for (auto* collider : colliders)
    for (const engine::ColliderShape& shape : collider->Shapes(scale)) {
      if (shape.circle) {
        // Two opposite corners of the square around the circle are enough to stretch the box over
        // it.
        take({shape.center.x - shape.radius, shape.center.y - shape.radius});
        take({shape.center.x + shape.radius, shape.center.y + shape.radius});
      }
      for (engine::Vec2 p : shape.points) take(p);
    }
  // A collider scaled to nothing has no shape: no area at all.
  if (lo.x > hi.x) return engine::Vec2{0, 0};
  return engine::Vec2{hi.x - lo.x, hi.y - lo.y};
}

std::vector<std::string> SmallTouchAreas(const engine::GameObject& object) {
  std::vector<std::string> out;
  // No value means the object is not a touch area and is passed over, while an area of 0 x 0 is
  // reported. The smaller side decides and the limit itself passes: 0.8 x 3 is a fault, 1 x 1 is
  // not.
  if (auto area = ColliderTouchArea(object); area && std::min(area->x, area->y) < kMinTouchSpan)
    out.push_back("touch area under 1 unit across: \"" + engine::PathOf(object) + "\" is " + Size(*area));
  // Each canvas lays out its own tree; a template's root element stands for one.
  const bool canvasRoot = object.GetComponent<engine::Canvas>() ||
                          (!object.Parent() && object.GetComponent<engine::RectTransform>());
  if (canvasRoot) SmallButtons(const_cast<engine::GameObject&>(object), out);
  return out;
}

void AddTouchAreaCheck() {
  static bool added = false;  // the game's types may be registered more than once
  if (added) return;
  added = true;
  engine::AddObjectCheck([](const engine::GameObject& object, std::vector<std::string>& faults) {
    for (auto& line : SmallTouchAreas(object)) faults.push_back(std::move(line));
  });
}

}  // namespace game
