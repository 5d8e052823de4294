#pragma once
// PopupGhepHoa: the vase-of-flowers popup, its steps woken one at a time.
//
// The vase of flowers: a sequence of steps (DrapToShow pieces and the scissors)
// woken one at a time in list order; each step calls ActiveItem when it is
// done. The first Show wakes the first step 1 s after it starts to grow. After
// the last step: 1 s, then the vase's sparkle in place of the vase for 3 s,
// the finished vase, and the panel shrinks; the wish is told (Think.Done on
// Ivy) and the popup is gone. A close before that hides the panel, keeps the
// step that is awake and wakes the icon that reopens it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;
class CharControl;

class PopupGhepHoa : public engine::Component {
 public:
  engine::ObjectRef root;
  std::vector<engine::Ref<ActiveToPlay>> ItemDrapActive;  // the steps, in order
  engine::AudioClip audiozoomout, audiozoomin;
  engine::ObjectRef IconShowGr;   // reopens the popup after an early close
  engine::ObjectRef BinhHoaOld;   // the vase while arranging
  engine::ObjectRef BinhHoaDone;  // the finished vase
  engine::ObjectRef BinhHoaEff;   // shown in place of the vase for 3 s at the end
  engine::ObjectRef Ivy;          // carries Think (a PopupDone): told Done
  engine::Ref<CharControl> charcontrol;
  bool IsActiveFirst = false;
  int indexActive = 0;
  bool IsFinishGr = false;

  void Awake() override;
  void Show();
  void ActiveItem();
  void ShowEffDone();
  void FinishEffDone();
  // A second close while the panel is already shrinking is ignored.
  void ClosePopup();
  void CheckDone();

  static void Reflect(engine::TypeBuilder<PopupGhepHoa>& t);

 private:
  bool closing = false;
};

// The opener of the flower popup (the tap on Ivy's wish calls Show by name).
class ShowPopupGhephoa : public engine::Component {
 public:
  engine::ObjectRef Popup;    // carries PopupGhepHoa
  engine::ObjectRef mythink;  // Ivy's thought bubble, removed on the first tap

  void Show();
  static void Reflect(engine::TypeBuilder<ShowPopupGhephoa>& t);
};

}  // namespace game
