#pragma once
// Level 1, the things on the table.
// ShowPopupDondo (called by name from the scene) opens the packing popup;
// DoneGr, told by the popup once all is packed, brings the dressing controls
// and the photo button, zooms out to the full body and shows the packed bag.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/minigames/PopupDone.h"

namespace game {

class Zoom1;

class Dotrenban : public engine::Component, public PopupDone {
 public:
  engine::ObjectRef GrBefore;
  engine::ObjectRef GrAfter;
  engine::ObjectRef PopupControl;  // carries PopupXepdo
  engine::ObjectRef GuiDress;
  engine::ObjectRef BtCapture;
  engine::AudioClip audioshow;
  engine::Ref<Zoom1> zoom;

  void ShowPopupDondo();
  void DoneGr();
  void PopupFinished() override { DoneGr(); }  // its popup is done

  static void Reflect(engine::TypeBuilder<Dotrenban>& t);
};

}  // namespace game
