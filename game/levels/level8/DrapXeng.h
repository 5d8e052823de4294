#pragma once
// Level 8's shovels.
// DrapXeng sits on the blade, a child of the shovel (Parent, with DrapItem,
// ShowHelpMulti and ActiveToPlay). When the blade meets a hole that this
// shovel's kind has not done, the shovel vanishes and the hole's XengEff digs
// (Xucdat) or fills (Lapdat) it in four shovelfuls; the XengEff then calls
// DoneStepXucdat / DoneStepLapdat, and the shovel comes back home for the next
// hole, or leaves after the last. The blade is part of the shovel's drawing: a
// press on it lifts the shovel (its own trigger would otherwise take the press,
// being in front of the shovel's touch area).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class Lv8Manager;
class SoundEffect;

class DrapXeng : public engine::Component {
 public:
  enum class TypeAction { Xucdat = 0, Lapdat = 1 };

  TypeAction type = TypeAction::Xucdat;
  std::vector<engine::Ref<engine::Collider2D>> Targets;  // the holes
  std::vector<engine::ObjectRef> Xengeffs;               // each hole's XengEff, hidden in the scene
  engine::ObjectRef Parent;
  std::vector<engine::Ref<BabyControl>> BabyControls;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<Lv8Manager> manager;
  int indexCurr = 0;
  std::vector<bool> IsDoneActionsXucdat;
  std::vector<bool> IsDoneActionsLapdat;

  void OnEnable() override;  // the shovel's hand aimed at the nearest hole as it shows
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void DoneStepXucdat();
  void DoneStepLapdat();

  static void Reflect(engine::TypeBuilder<DrapXeng>& t);

 private:
  void DoneStep(const std::vector<bool>& done);
};

}  // namespace game
