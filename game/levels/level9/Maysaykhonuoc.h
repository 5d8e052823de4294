#pragma once
// Level 9, the hand dryer and the end of the level: Open (called by name from
// the scene) blows warm air for 6 s; 2 s later Bella smiles back in the room,
// and 2 s after that the finish popup opens. The dryer clip loops and ignores
// the sound setting.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect;
class BabyControl;
class EffDoneAction;
class FinishScreen;

class Maysaykhonuoc : public engine::Component {
 public:
  engine::ObjectRef smokeeff;  // warm air
  engine::AudioClip audioeff;
  engine::ObjectRef Hand;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef effTransform;
  engine::ObjectRef gr2;
  engine::ObjectRef gr1;
  engine::ObjectRef effdone;
  engine::Ref<BabyControl> bella;
  engine::Ref<FinishScreen> finishsc;

  void Open();
  void Next();
  void ChangeGr();
  void FinishScreen9();

  static void Reflect(engine::TypeBuilder<Maysaykhonuoc>& t);

 private:
  void SetHand(engine::Vec2 localPosition, int state);
};

}  // namespace game
