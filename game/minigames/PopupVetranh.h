#pragma once
// The colouring popup: a drawing whose areas start transparent and fill in where the crayon (Butchi) rubs.
// The crayon decides when all is coloured and closes the popup; 2 s after that
// finishing close the next step wakes, or, without one, the level's manager is
// told (Call_NhanvatGapmaybay).
#include "engine/core/Ref.h"
#include "game/minigames/IconPopup.h"

namespace game {

class PopupVetranh : public IconPopup {
 public:
  engine::ObjectRef Manager;  // carries Lv3Manager (a PopupDone); told when there is no NextIconUse

  void DoneStepIndex(int indexStep);
  void Next() override;

  static void Reflect(engine::TypeBuilder<PopupVetranh>& t);
};

class PressIconVetranh : public PopupIcon {
 public:
  static void Reflect(engine::TypeBuilder<PressIconVetranh>& t) { ReflectPopupIcon(t); }
};

}  // namespace game
