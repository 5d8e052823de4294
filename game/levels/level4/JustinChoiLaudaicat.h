#pragma once
// JustinChoiLaudaicat: level 4, Justin at the sandcastle (his flag, then the castle knocked over).
//
// Level 4, Justin at the sandcastle (on his castle figure, with his
// BabyControl and "state" animator: 2 planting flag 2, 3 knocking the castle
// over). 1 s after he arrives the three flags are laid out; the scene starts
// his knock-over (RunPhaLaudai); 4 s later he smiles and Bella is sad, and 3 s
// after that Bella can be comforted. Later he plants the second flag
// (ShowCoTrenLaudai, DoneCamCo at his animation's key frames) and hands the
// last one to Bella.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BellaXaylaudai;
class EffDoneAction;

class JustinChoiLaudaicat : public engine::Component {
 public:
  engine::ObjectRef ThinkCo;
  engine::ObjectRef CoActive;  // flag 2 (carries an ActiveToPlay)
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef CoTrenLaudai;  // flag 2 on the castle, hidden in the scene
  std::vector<engine::ObjectRef> CoShow;  // the flags laid out: the first three
  engine::AudioClip audioshow;
  engine::Ref<BellaXaylaudai> bella;
  engine::ObjectRef Laudaicat;

  void Start() override;
  void ShowCoForNextAction();
  void RunPhaLaudai();
  void DonePhaLaudai();
  void ActiveDragBella();
  void ShowThinkCo();
  void ActiveCo2();
  void RunCamCo2();
  void ShowCoTrenLaudai();
  void DoneCamCo();
  void BellaShowThinkCamco3();
  static void Reflect(engine::TypeBuilder<JustinChoiLaudaicat>& t);

 private:
  void Smile();
};

}  // namespace game
