#pragma once
// Level 3, a child of the classroom (with a BabyControl and a "state" animator).
// Walks to their desk, later folds their drawing into a paper plane (holding
// it, smiling, "state" 2) and 4 s later throws it. Tapped at any time (not
// paused) the child smiles.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class DichuyenDenban : public engine::Component {
 public:
  engine::ObjectRef Channgoi;   // legs seated (may be empty)
  engine::ObjectRef Chandung;   // legs standing (may be empty)
  engine::AudioClip audiomove;  // footsteps
  engine::ObjectRef targetPos;  // the place at the desk
  float timemove = 1.5f;
  engine::ObjectRef ItemCurrent;  // the drawing on the desk
  engine::ObjectRef ItemMaybay;   // the folded plane in the hands
  engine::ObjectRef ItemMaybay2;  // the thrown plane (NemMaybay)

  void OnMouseDown() override;
  void Move();
  void Gapmaybay();
  void Phimaybay();

  static void Reflect(engine::TypeBuilder<DichuyenDenban>& t);
};

}  // namespace game
