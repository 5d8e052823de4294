#pragma once
// The crayon's marks on one area of a drawing.
// Its sprite shows the area's own picture, but only where the crayon has rubbed
// (never outside the area's shape). It draws on its own readable copy of the
// image, blank when the object wakes, so the shared image is never touched and
// a replay starts with a clean drawing. `crayonColour` is the colour this
// area's marks are drawn in: the crayon takes it while it colours here, so what
// the child holds and what appears on the paper agree.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Registry.h"

namespace game {

class ColourStrokes : public engine::Component {
 public:
  float radius = 0.3f;  // of one mark, world units
  engine::Color crayonColour = engine::Color::White();

  void Awake() override;
  // Makes the blank copy Awake would (once): a scene's load does it for every
  // drawing, shown or not, so the popup's first frame decodes nothing.
  void Prepare();
  // Shows the picture within `radius` of `worldPoint`.
  void Rub(engine::Vec2 worldPoint);
  // Share of the area's pixels shown so far, 0..1 (for tests and tuning).
  float Covered() const;

  static void Reflect(engine::TypeBuilder<ColourStrokes>& t);

 private:
  std::vector<std::uint8_t> shape;  // the picture's own alpha, row by row from the top
  int shown = 0, inside = 0;
  bool prepared = false;
};

// Registers the load step that prepares every drawing of a scene as it loads,
// with copies at the size each is drawn on this output (the file's without
// pixels), decoded side by side.
void PrepareColourStrokesAtLoad();

}  // namespace game
