#pragma once
// FinishScreen: the end of every level, an optional checklist, then the finish popup.
//
// The end of every level: an optional checklist popup, then the finish popup
// with its home, replay and next-level buttons. Both popups are wired in the
// level scene; the clips come from the scene's sound player "BGScreen".
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class FinishScreen : public engine::Component {
 public:
  engine::ObjectRef btNext;          // switched off when the finish popup shows
  engine::ObjectRef PopupChecklist;  // empty in levels without a checklist
  engine::ObjectRef PopupFinish;

  // The level's last activity calls this once.
  void Finish();
  // The checklist popup's way on: the finish popup follows one second later.
  void Call_ShowPopupFinish();
  void ShowPopupFinish();

  static void Reflect(engine::TypeBuilder<FinishScreen>& t);
};

// Registers FinishScreen and PopupFinishScreen (idempotent).
void RegisterFinishTypes();

}  // namespace game
