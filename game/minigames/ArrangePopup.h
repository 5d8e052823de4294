#pragma once
// What the arrange-the-items popups share.
// One step flag per piece, set by the piece that reaches its place; a second
// later, if every flag is set, the popup closes itself. A close that finds
// steps still to do hides the popup and wakes the icon that opens it again;
// placed pieces and flags stay. A list of no steps counts as all done.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;

class ArrangePopup : public engine::Component {
 public:
  engine::ObjectRef root;  // the panel that grows and shrinks
  std::vector<bool> IsDoneSteps;
  engine::Ref<ActiveToPlay> MyIcon;
  engine::AudioClip audio_zoomout;
  engine::AudioClip audio_zoomin;

  void DoneStepIndex(int indexStep);
  void CheckDoneGrAfterFinishStep();
  virtual void ZoomOut() {}
  virtual void ZoomIn() {}
  bool AllDone() const;

  static void Reflect(engine::TypeBuilder<ArrangePopup>& t);

 protected:
  // Its own sound source; silent with sound off, like every clip.
  void PlayOwn(const engine::AudioClip& clip);
  // The early-close path: the icon wakes, the popup hides.
  void HideForLater();
};

}  // namespace game
