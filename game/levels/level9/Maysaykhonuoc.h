#pragma once
// Level 9, the hand dryer and the end of the level.
// Open (called by name from the scene) blows warm air for 6 s; 2 s later Bella
// smiles back in the room, and 2 s after that the finish popup opens. The
// dryer's hum loops under the sound setting, like every effect.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class FinishScreen;

class Maysaykhonuoc : public engine::Component {
 public:
  engine::ObjectRef smokeeff;  // warm air
  engine::AudioClip audioeff;
  engine::ObjectRef Hand;
  engine::Vec2 handDryPosition{-1.8f, 0};  // the hands' local place under the warm air
  engine::ObjectRef effTransform;
  engine::ObjectRef gr2;
  engine::ObjectRef gr1;
  engine::ObjectRef effdone;
  engine::Ref<BabyControl> bella;
  engine::Ref<FinishScreen> finishsc;

  void Open();
  void Next();
  void ChangeGr();

  static void Reflect(engine::TypeBuilder<Maysaykhonuoc>& t);

 private:
  void SetHand(engine::Vec2 localPosition, int state);
};

}  // namespace game
