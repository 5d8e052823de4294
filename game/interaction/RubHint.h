#pragma once
// RubHint: a hint hand that shows a rub, from the tool over the surface and back.
//
// A hint that shows a rub: while its object is on, the hint (a pointing hand,
// usually the rub tool's Help1, so DrapItem switches it off while the child
// holds the tool and on again when the tool comes home) rests on the tool,
// glides to the surface and there rubs back and forth, `strokes` times on
// each of `rows` rows, top to bottom (its fingertip, the hand's own place,
// sweeping where the tool's tip is to go), and starts over, for as long as it
// stays on. Away from the tool it carries a faded copy of the tool under the
// finger, so the child sees the tool itself being rubbed there, not taken
// somewhere and left. Its resting place is restored whenever it is switched
// off (HintHand).
//
// RubPath() is the rub as the finger would do it, for whoever plays by the
// hints: press on the tool at the first point, then move through the others
// in order (in steps no longer than the tool's brush), and repeat from the
// second point until the step is done. The points are where the tool goes
// (a dragged tool sits on the finger); they are placed so that the tool's
// working tip sweeps the surface's area. A tool dropped on the surface rubs
// along the same points by itself (RubDrop).
#include <vector>

#include "engine/core/Ids.h"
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
  int rows = 2;               // rows rubbed, top to bottom
  int strokes = 3;            // strokes across each row, back and forth
  bool showTool = true;       // carry the faded copy of the tool
  float restSeconds = 0.6f;   // on the tool, before each trip
  float travelSeconds = 0.7f;   // from the tool to the first stroke
  float strokeSeconds = 0.3f;   // one stroke, and each step down to the next row
  float arriveSeconds = 0.4f;   // after the last stroke, before it starts over

  // Where the tool goes, in world units: first the tool where it stands, then
  // the ends of the strokes. Just the tool's place when there is no surface.
  std::vector<engine::Vec2> RubPath() const;
  // True when the tool, let go where it is now, lies on the surface: its
  // working part's touch area (else its place) meets the area rubbed.
  bool ToolOnSurface() const;

  void Update() override;
  void OnDisable() override;
  static void Reflect(engine::TypeBuilder<RubHint>& t);

 private:
  engine::Rect SurfaceArea() const;
  // The ends of the strokes on the surface, where the tip is to go.
  std::vector<engine::Vec2> Strokes() const;
  engine::Vec2 TipOffset() const;
  void ShowToolAt(engine::Vec2 fingertip, bool shown);
  engine::ObjectId ghost;
};

}  // namespace game
