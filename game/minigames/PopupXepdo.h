#pragma once
// PopupXepdo: level 1's packing popup, things packed into the bag.
//
// Level 1's packing popup: the panel grows out of a point (1 s), then shows
// the places in the bag, the pieces a frame later and the close button 2 s
// later, once per scene. When every piece is packed it shrinks spinning away
// and tells the table step (DoneGr by name).
#include <vector>

#include "engine/core/Ref.h"
#include "game/minigames/ArrangePopup.h"

namespace game {

class PopupXepdo : public ArrangePopup {
 public:
  std::vector<engine::ObjectRef> Targets;
  std::vector<engine::ObjectRef> Items;
  engine::ObjectRef BtClose;
  engine::ObjectRef grDondo;  // level 1's table step (a PopupDone): told when all is packed
  bool IsShowElement = false;

  void Start() override;
  void ZoomOut() override;
  void ZoomIn() override;
  void ShowElement();
  void ShowAllItem();
  void ShowButtonClose();
  void CheckDonePopup();

  static void Reflect(engine::TypeBuilder<PopupXepdo>& t);
};

}  // namespace game
