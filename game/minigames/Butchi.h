#pragma once
// The crayon's tip (a trigger collider on a child of the crayon, which carries the DrapItem).
// Each physics step it stays on an area of the drawing (on a border between
// two, the one it met first), that area's tint gains 0.013 of alpha (from 0 it
// counts as coloured at the 78th step, however fast the child rubs) and its
// ColourStrokes, if any, shows the crayon's mark where the tip is, and the
// crayon's own drawing (a white crayon tinted by its sprite colour) takes that
// area's crayonColour, so a child never holds a red crayon that paints blue. A
// coloured area takes no more contact; when every area is coloured the crayon
// is home at once, the step is celebrated and 1 s later the popup closes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class EffDoneAction;
class PopupVetranh;
class SoundEffect;

class Butchi : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider2D>> TargetsDraw;  // the areas, each with a transparent sprite
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  std::vector<bool> DoneActions;  // set by code, one per area
  engine::Ref<PopupVetranh> popupVetranh;
  engine::ObjectRef parent;  // the crayon (DrapItem)

  static constexpr float kAlphaPerStep = 0.013f;

  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  void Finish();

  static void Reflect(engine::TypeBuilder<Butchi>& t);

 private:
  void CheckAllColoured();
  void TakeColour(engine::Color colour);
  int AreaIndex(const engine::Collider2D& c) const;  // -1: not an area of this drawing
  void Meet(int area);
  void Leave(int area);
  std::vector<int> onAreas;  // the unfinished areas under the tip, in the order it met them
};

}  // namespace game
