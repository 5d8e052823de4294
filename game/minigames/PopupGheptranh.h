#pragma once
// The picture puzzle: pieces (DrapMienggheptranh) dragged onto their slots in any order.
// 1 s after each placed piece the popup looks whether all are placed and, if
// so, closes itself; 2 s after the finishing close the icon is replaced by the
// drawing (IconDraw) and the next activity's icon wakes.
#include "engine/core/Ref.h"
#include "game/minigames/IconPopup.h"

namespace game {

class CharControl;

class PopupGheptranh : public IconPopup {
 public:
  engine::Ref<CharControl> charcontrol;  // smiles at every close
  engine::ObjectRef IconDraw;            // switched on when the puzzle is finished

  void DoneStepIndex(int indexStep);
  void CheckDoneGrAfterFinishStep();
  void Next() override;

  static void Reflect(engine::TypeBuilder<PopupGheptranh>& t);

 protected:
  void OnClose() override;
};

class PressIconGheptranh : public PopupIcon {
 public:
  static void Reflect(engine::TypeBuilder<PressIconGheptranh>& t) { ReflectPopupIcon(t); }
};

}  // namespace game
