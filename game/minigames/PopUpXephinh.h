#pragma once
// PopUpXephinh: level 2's shape popup, shapes dragged onto their outlines.
//
// Level 2's shape popup: shapes dragged onto their outlines inside a panel
// that bounces in (1 s) and shrinks away (0.7 s). When every shape is placed,
// the popup vanishes and 2 s later the level's second group of activities
// gives way to its third.
#include "engine/core/Ref.h"
#include "game/minigames/ArrangePopup.h"

namespace game {

class PopUpXephinh : public ArrangePopup {
 public:
  engine::ObjectRef gr2;  // destroyed when the shapes are done
  engine::ObjectRef gr3;  // switched on then

  void Awake() override;
  void ZoomOut() override;
  void ZoomIn() override;
  void CheckDonePopup();
  void FinishXephinh();

  static void Reflect(engine::TypeBuilder<PopUpXephinh>& t);
};

}  // namespace game
