#pragma once
// VisibleHints: the hints a child can see at this moment, for whatever plays by hints.
//
// The hints a child can see at this moment, read from the kit's hint
// components, so that whatever plays by hints (the autoplayer, a test) acts
// only on what the screen shows:
//   Drag  a DragHint that is on: its item to where the hint carries it;
//   Rub   a RubHint that is on: take its tool and rub along its RubPath();
//   Tap   an ActiveToPlay whose Help is on and shows no drag or rub: tap its object
//         (a ChoiceHint shared by several: the one it points at);
//   Hold  the same, when its Help carries a HoldHint: hold a finger on it that long.
// Points are world units; a canvas element's are its centre seen through the
// main camera, so one conversion serves both.
#include <vector>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"

namespace engine {
class World;
class GameObject;
}

namespace game {

enum class HintKind { Drag, Rub, Tap, Hold };

struct VisibleHint {
  HintKind kind = HintKind::Tap;
  engine::ObjectId thing;  // what the finger takes hold of (the item, the rub tool, the tapped object)
  engine::ObjectId hint;   // the hint object that shows it
  // Drag: {where to take hold of the item, where the item must land};
  // Rub: {where to take hold of the tool, then RubPath() from its second point};
  // Tap: {where to tap}.
  std::vector<engine::Vec2> points;
  float seconds = 0;  // Hold: how long the finger stays
};

// In the order the hint components were made (the scene's order). A hint
// whose thing has gone or shows nowhere is left out.
std::vector<VisibleHint> VisibleHints(const engine::World& world);

// Where a touch on `object` lands: the centre of its first switched-on
// collider, of its canvas rectangle on a canvas, else its position.
engine::Vec2 TouchPoint(const engine::GameObject& object);

}  // namespace game
