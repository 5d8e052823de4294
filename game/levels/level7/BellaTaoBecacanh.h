#pragma once
// Level 7, the aquarium: Bella sets up the fish tank while Ivy and Justin watch.
// The tools are laid out one by one; Bella wishes for one tool at a time (a
// thought bubble, then the tool wakes); the tool dragged onto her runs her
// action: cleaning the three stains, placing each decoration, pouring in the
// fish, feeding it. The feeding ends the level.
//
// Bella's animator "state": 2 cleaning, 3 holding a decoration, 4 holding the
// first or sixth decoration, 5 pouring the fish, 6 feeding. Her cleaning clip
// calls TurnonCleanEff once per stain and then CleanDone; her feeding clip
// ends with DoneActionChocaan.
//
// The counters only grow. While a tool is in use indexthink is one ahead of
// the wish being answered, so that wish's bubble is Thinks[indexthink - 1].
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;
class EffDoneAction;
class FinishScreen;
class SoundEffect;

class BellaTaoBecacanh : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Thinks;           // one bubble per tool, in order
  std::vector<engine::Ref<ActiveToPlay>> Items;    // the tools, in the order she asks
  std::vector<engine::ObjectRef> Vetban;           // the three stains (animators off until cleaned)
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  std::vector<engine::ObjectRef> ItemTrangtriInHand;  // each decoration as she holds it
  std::vector<engine::ObjectRef> ItemTrangtriDone;    // each decoration in its place
  engine::ObjectRef Justin;
  engine::ObjectRef Ivy;
  engine::AudioClip audioclean;  // looped while she cleans
  engine::AudioClip audioshow;   // a tool is laid out
  engine::ObjectRef FishNew;     // the fish in the tank (FishInBesinhcanh)
  engine::ObjectRef BecaNone;    // the empty bowl
  engine::Ref<FinishScreen> finishScreen;
  int indexShow = 0;      // tools laid out so far
  int indexthink = 0;     // wishes shown so far
  int indexClean = 0;     // stain animations started
  int indextrangtri = 0;  // decorations placed

  void ShowItem();
  void ShowThink();
  void ActiveItem();
  void RunActionClean();
  void TurnonCleanEff();
  void CleanDone();
  void RunActionTrangtri();
  void FinishTrangtri();
  void RunActionDoca();
  void DoneActionDoca();
  void RunActionChocaan();
  void DoneActionChocaan();

  // Bella's pose for holding decoration `index` (0-based): 4 for the first
  // and the sixth, 3 for every other.
  static int HoldState(int index);

  static void Reflect(engine::TypeBuilder<BellaTaoBecacanh>& t);

 private:
  void SetState(int state);
  void DestroyRunningThink();
  void SmileIvyOrJustin();
  void CelebrateAt(engine::GameObject* place);
};

}  // namespace game
