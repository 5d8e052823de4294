#pragma once
// What every garden tool shares.
// Its places (Targets, with one done flag each), the watchers who may smile,
// and the celebration at the end of each place. A place is done once; its flag
// is set on contact. The tool object carries a DrapItem, an ActiveToPlay and a
// ShowHelpMulti whose HelpEnds[i] marks place i.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class Lv8Manager;
class SoundEffect;

// The celebration of a finished place: a draw from [0, 2); 1 plays the praise
// clip of `sound`, 0 makes one of `watchers` (drawn at random) smile. Then the
// completion effect at `place`.
void CelebratePlace(const std::vector<engine::Ref<BabyControl>>& watchers, SoundEffect* sound,
                    EffDoneAction* effects, engine::GameObject* place);

// The place i among `targets` whose collider `other` is and whose flag is not
// yet set, or -1.
int OpenPlace(const std::vector<engine::Ref<engine::Collider2D>>& targets, const std::vector<bool>& done,
              const engine::Collider2D& other);

// Points the travelling hand of `tool` (its DrapItem's Help1 with a DragHint)
// at the place not yet done nearest to the tool, for the tool's next wait.
// Nearest, not first: the places stand in a row, and a tool carried along the
// hand's way is taken by the first open place it crosses, so a hand aimed past
// an open place would send the tool somewhere the child did not mean.
void AimHintAtOpenPlace(engine::GameObject& tool, const std::vector<engine::Ref<engine::Collider2D>>& targets,
                        const std::vector<bool>& done);

class GardenTool : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Collider2D>> Targets;
  std::vector<bool> IsDoneActions;
  std::vector<engine::Ref<BabyControl>> BabyControls;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<SoundEffect> soundplay;
  engine::AudioClip audioeff;
  engine::Ref<Lv8Manager> manager;
  int indexCurr = 0;

  void OnEnable() override;  // the hand aimed as soon as the tool shows
  bool AllDone() const;
  void PlayAudioEff();  // audioeff looped on the tool's own source (sound rule)

 protected:
  // Marks place i and takes the tool off the finger: hints of every place
  // closed, the drag stopped, place i's hint gone for good.
  void BeginPlace(int i);
  void StopAudio();
  void SetState(int state);  // the tool's animator, switched on
  void Celebrate();          // CelebratePlace at Targets[indexCurr]
  void WaitForNextPlace();   // awake again, its hand aimed at a place still to do
  // The end of a place's work: sound off, "state" 1, the celebration; then the
  // next place, or Leave after the last.
  void EndPlace();
  // After the last place: the next tool comes and this one goes.
  virtual void Leave();
  template <class T>
  static void ReflectTool(engine::TypeBuilder<T>& t) {
    t.Field("Targets", static_cast<decltype(Targets) T::*>(&GardenTool::Targets));
    t.Field("IsDoneActions", static_cast<decltype(IsDoneActions) T::*>(&GardenTool::IsDoneActions));
    t.Field("BabyControls", static_cast<decltype(BabyControls) T::*>(&GardenTool::BabyControls));
    t.Field("effManager", static_cast<decltype(effManager) T::*>(&GardenTool::effManager));
    t.Field("soundplay", static_cast<decltype(soundplay) T::*>(&GardenTool::soundplay));
    t.Field("audioeff", static_cast<decltype(audioeff) T::*>(&GardenTool::audioeff));
    t.Field("manager", static_cast<decltype(manager) T::*>(&GardenTool::manager));
    t.Field("indexCurr", static_cast<int T::*>(&GardenTool::indexCurr));
    t.Method("PlayAudioEff", static_cast<void (T::*)()>(&GardenTool::PlayAudioEff));
  }
};

}  // namespace game
