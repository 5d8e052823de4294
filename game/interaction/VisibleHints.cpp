/*
 * Turns the hint components of a world into a list of gestures, each with the object to touch, the
 * hint that shows it and points in world units. Three passes fill the list, first drags, then
 * rubs, then the steps that have neither, so entries come grouped by pass. Each pass leaves out
 * entries whose hint or thing is destroyed or inactive, and TouchPoint supplies the spot where the
 * finger goes down.
 */
#include "game/interaction/VisibleHints.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/HoldHint.h"
#include "game/interaction/RubHint.h"
#include "game/interaction/ChoiceHint.h"

namespace game {
namespace {

bool Shows(const engine::GameObject* o) { return o && !o->IsDestroyed() && o->ActiveInHierarchy(); }

// The item a drag hint belongs to: the step that names it as its Help, else
// the object it hangs from (an item's Help1 is a child of the item).
engine::GameObject* ItemOf(const engine::World& world, const engine::GameObject& hint) {
  // The first live step naming the hint wins over the parent. For a hint at the top of the tree
  // the fallback is null, which the caller's Shows test rejects.
  for (auto* step : world.ComponentsOfType<ActiveToPlay>())
    if (step->Help.Get() == &hint && !step->IsDestroyed()) return &step->Object();
  return hint.Parent();
}

}  // namespace

engine::Vec2 TouchPoint(const engine::GameObject& object) {
  for (auto* c : object.GetComponents<engine::Collider2D>())
    if (c->IsActiveAndEnabled()) {
      engine::Rect r = c->Bounds();
      return {r.x + r.w / 2, r.y + r.h / 2};
    }
  // The node list tells which canvas the element is laid out on, and its rectangle then goes from
  // canvas to screen to world. Without a render system or a node for the object, the plain
  // position is used.
  if (auto* rt = object.GetComponent<engine::RectTransform>()) {
    const engine::World& world = object.GetWorld();
    if (auto* render = world.GetSystem<engine::RenderSystem>()) {
      const engine::UiLayout& ui = render->Ui();
      for (const auto& node : ui.Nodes())
        if (node.object == &object) {
          engine::Rect r = ui.ToScreen(node.canvas, rt->CanvasRect());
          return render->ScreenToWorld({r.x + r.w / 2, r.y + r.h / 2});
        }
    }
  }
  return object.Position();
}

std::vector<VisibleHint> VisibleHints(const engine::World& world) {
  std::vector<VisibleHint> out;
  for (auto* drag : world.ComponentsOfType<DragHint>()) {
    const engine::GameObject& hint = drag->Object();
    if (drag->IsDestroyed() || !Shows(&hint)) continue;
    engine::GameObject* item = ItemOf(world, hint);
    if (!Shows(item)) continue;
    out.push_back({HintKind::Drag, item->Id(), hint.Id(), {TouchPoint(*item), drag->Landing()}});
  }
  for (auto* rub : world.ComponentsOfType<RubHint>()) {
    const engine::GameObject& hint = rub->Object();
    engine::GameObject* tool = rub->tool.Get();
    if (rub->IsDestroyed() || !Shows(&hint) || !Shows(tool) || !Shows(rub->surface.Get())) continue;
    std::vector<engine::Vec2> points = rub->RubPath();
    // The path's first point gives way to the spot where the tool can be grabbed. RubPath() must
    // return at least one point, since front() is written here.
    points.front() = TouchPoint(*tool);
    out.push_back({HintKind::Rub, tool->Id(), hint.Id(), std::move(points)});
  }
  for (auto* step : world.ComponentsOfType<ActiveToPlay>()) {
    const engine::GameObject* help = step->Help.Get();
    if (step->IsDestroyed() || !Shows(help) || !Shows(&step->Object())) continue;
    // This skips the step even if the earlier pass dropped the hint, for example because a rub's
    // surface is hidden: such a help never turns into a tap.
    if (help->GetComponent<DragHint>() || help->GetComponent<RubHint>()) continue;  // listed above
    // One hand for several choices: only the one it points at is shown.
    if (auto* choice = help->GetComponent<ChoiceHint>(); choice && choice->Pointed() != &step->Object()) continue;
    const auto* hold = help->GetComponent<HoldHint>();
    out.push_back({hold ? HintKind::Hold : HintKind::Tap, step->Object().Id(), help->Id(), {TouchPoint(step->Object())},
                   hold ? hold->seconds : 0.f});
  }
  return out;
}

}  // namespace game
