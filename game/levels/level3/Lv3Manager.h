#pragma once
// Level 3, the classroom's order.
// Molly's first speech, the walk to the desks, the picture puzzle and the
// colouring (their popups hand over by themselves), the drawings folded into
// planes and thrown, Molly's second speech, then the planes handed out to tidy
// one at a time; after the last one the bin slides away and 1 s later the
// finish popup opens.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/minigames/PopupDone.h"

namespace game {

class ActiveToPlay;
class FinishScreen;

class Lv3Manager : public engine::Component, public PopupDone {
 public:
  engine::ObjectRef PopupMollyTalk;   // the first speech, on when the level starts
  engine::ObjectRef PopupMollyTalk2;  // the second speech (tidy up)
  engine::ObjectRef Ivy, Justin, Bella;  // each with DichuyenDenban
  engine::ObjectRef CharMolly;        // switched on once the children sit
  std::vector<engine::Ref<ActiveToPlay>> ItemsClean;  // the planes to put in the bin, in order
  engine::ObjectRef Thungrac;         // the bin (TweenManager)
  engine::Ref<FinishScreen> finishsc;
  engine::AudioClip audiomove;        // the bin comes in
  int indexItemClean = 0;             // the next plane to hand out

  void Start() override;
  void Call_NhanvatDichuyen();
  void Call_NhanvatGapmaybay();
  void PopupFinished() override { Call_NhanvatGapmaybay(); }  // its popup is done
  void Call_ShowPopup2();
  void ShowPopup2();
  void ShowThungrac();
  void ActiveItemClean();
  void PlayAudioEff(const engine::AudioClip& a, bool loop);

  static void Reflect(engine::TypeBuilder<Lv3Manager>& t);

 private:
  engine::Routine Walk();
  engine::Routine FoldPlanes();
};

}  // namespace game
