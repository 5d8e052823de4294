#pragma once
// A hint that shows a rub: while its object is on, the hint (a pointing hand,
// usually the rub tool's Help1, so DrapItem switches it off while the child
// holds the tool and on again when the tool comes home) rests at the tool,
// travels to the surface and rubs back and forth over it row by row (its
// fingertip, the hand's own place, sweeping where the tool's tip is to go),
// waits, and starts over, for as long as it stays on. Its resting place is
// restored whenever it is switched off (HintHand).
//
// RubPath() is the rub as the finger would do it, for whoever plays by the
// hints: press on the tool at the first point, then move through the others
// in order (in steps no longer than the tool's brush), and repeat from the
// second point until the step is done. The points are where the tool goes
// (a dragged tool sits on the finger); they are placed so that the tool's
// working tip sweeps the surface's area.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/interaction/HintHand.h"

namespace game {

class RubHint : public HintHand {
 public:
  engine::ObjectRef tool;     // the draggable rub tool
  engine::ObjectRef surface;  // what to rub
  engine::ObjectRef tip;      // the tool's working part; empty: the tool itself
  engine::Vec2 area;          // the area to sweep, world units; (0, 0): the surface's touch area or sprite
  int rows = 3;               // strokes across the area, top to bottom
  float restSeconds = 0.6f;   // at the tool, before each trip
  float travelSeconds = 1.f;  // from the tool to the first stroke
  float strokeSeconds = 0.45f;  // one stroke, and each step down to the next
  float arriveSeconds = 0.4f;   // after the last stroke, before it starts over

  // Where the tool goes, in world units: first the tool where it stands, then
  // the corners of the strokes. Just the tool's place when there is no surface.
  std::vector<engine::Vec2> RubPath() const;

  void Update() override;
  static void Reflect(engine::TypeBuilder<RubHint>& t);

 private:
  engine::Rect SurfaceArea() const;
  // The corners of the strokes on the surface, where the tip is to go.
  std::vector<engine::Vec2> Strokes() const;
};

}  // namespace game
