#pragma once
// A dragged shower-gel tool (next to its DrapItem and a sound source).
// Every physics step it stays on a gel blob (an object named "Dautam") the blob
// fades by 0.012 with a rubbing sound; at half faded it is gone, and the foam
// patch its tag names ("1" for Bubbles[0], ...) shows. Once the child has
// rubbed and no blob is left, the step ends and the shower wakes.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;
class EffDoneAction;

class CleanDautam : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Bubbles;  // foam patch k + 1 belongs to the blob tagged "k + 1"
  engine::Ref<ActiveToPlay> Shower;  // the next step
  engine::ObjectRef SoundPlay;  // the scene's sound player, told by name
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef effTransform;
  engine::AudioClip audioClean;
  engine::ObjectRef ItemShowWhenDone;  // may be empty
  bool Check = false;  // a blob has been rubbed

  // The hand-over: the shower wakes, ItemShowWhenDone shows, the tool is put home.
  void NextItem();

  void Update() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<CleanDautam>& t);
};

}  // namespace game
