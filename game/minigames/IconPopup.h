#pragma once
// A popup opened from an icon (the picture puzzle, the colouring).
// Its panel rests at scale 0.1, grows with a bounce when the icon is tapped and
// shrinks away with a turn when it closes. A close before every step is done
// hides it and wakes its icon again (the progress stays); a close after the
// last step finishes it: the popup vanishes, `babycontrol` smiles and 2 s later
// Next() hands over to what follows. The flag list's length is the number of
// steps.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;
class BabyControl;

class IconPopup : public engine::Component {
 public:
  engine::ObjectRef root;               // the panel that grows and shrinks
  std::vector<bool> IsDoneSteps;        // one per step, all false in the scene
  engine::Ref<ActiveToPlay> MyIconUse;  // the icon that opens this popup
  engine::Ref<ActiveToPlay> NextIconUse;
  engine::AudioClip audio_zoomout;      // the panel grows
  engine::AudioClip audio_zoomin;       // the panel shrinks
  engine::Ref<BabyControl> babycontrol;

  void Awake() override;
  void ZoomOut();
  // Cancels every pending delayed call, then shrinks; a second close while
  // the panel is already shrinking is ignored.
  void ZoomIn();
  void CheckDonePopup();
  bool Finished() const;
  // 2 s after the finishing close: hand over to what follows.
  virtual void Next() = 0;

 protected:
  virtual void OnClose() {}  // at every close, after the shrink
  template <class C> static void ReflectIconPopup(engine::TypeBuilder<C>& t);

 private:
  bool closing = false;
};

// The icon that opens a popup (its tap calls ShowPopup by name).
class PopupIcon : public engine::Component {
 public:
  engine::ObjectRef Popup;  // carries the popup
  void ShowPopup();

 protected:
  template <class C> static void ReflectPopupIcon(engine::TypeBuilder<C>& t) {
    t.Field("Popup", static_cast<engine::ObjectRef C::*>(&PopupIcon::Popup));
    t.Method("ShowPopup", &PopupIcon::ShowPopup);
  }
};

template <class C> void IconPopup::ReflectIconPopup(engine::TypeBuilder<C>& t) {
  t.Field("root", static_cast<engine::ObjectRef C::*>(&IconPopup::root));
  t.Field("IsDoneSteps", static_cast<std::vector<bool> C::*>(&IconPopup::IsDoneSteps));
  t.Field("MyIconUse", static_cast<engine::Ref<ActiveToPlay> C::*>(&IconPopup::MyIconUse));
  t.Field("NextIconUse", static_cast<engine::Ref<ActiveToPlay> C::*>(&IconPopup::NextIconUse));
  t.Field("audio_zoomout", static_cast<engine::AudioClip C::*>(&IconPopup::audio_zoomout));
  t.Field("audio_zoomin", static_cast<engine::AudioClip C::*>(&IconPopup::audio_zoomin));
  t.Field("babycontrol", static_cast<engine::Ref<BabyControl> C::*>(&IconPopup::babycontrol));
  t.Method("ZoomOut", &IconPopup::ZoomOut);
  t.Method("ZoomIn", &IconPopup::ZoomIn);
  t.Method("CheckDonePopup", &IconPopup::CheckDonePopup);
}

}  // namespace game
