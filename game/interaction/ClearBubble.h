#pragma once
// The working tip of a dragged rinsing tool (the shower head).
// While it stays on `Target`, every physics step rinses each foam group of
// bubbleManager (two fade steps for a group still foamy) and checks them; once
// every group is clean, the foam effects go, the tip's touch area goes off (so
// nothing more is processed), the three characters smile, the next step wakes
// and the tool goes home. The step ends exactly once.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider2D;
}

namespace game {

class BubbleManager;
class EffDoneAction;

class ClearBubble : public engine::Component {
 public:
  engine::ObjectRef parent;  // the dragged tool, with its DrapItem
  engine::Ref<engine::Collider2D> Target;
  // Who smiles at the end (the three characters): told "Smile" by name, as
  // the characters stand above this layer.
  std::vector<engine::ObjectRef> babycontrol;  // the characters who smile at the end (their Smiler)
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef effTransform;
  engine::ObjectRef NextItem;  // with an ActiveToPlay
  std::vector<engine::Ref<BubbleManager>> bubbleManager;
  std::vector<engine::ObjectRef> BubbleEff;
  engine::ObjectRef grnuoc;  // the water, on while rinsing

  // The hand-over, 2 s after the end: Active() on NextItem once more.
  void Next();

  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<ClearBubble>& t);

 private:
  bool CheckDone();
  void Finish();
  bool done = false;
};

}  // namespace game
