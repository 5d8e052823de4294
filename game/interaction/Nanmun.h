#pragma once
// The tip of a dragged squeezing tool.
// Every physics step it stays on a spot (an object named "Mun") the spot fades
// by 0.01; at 0.4 it is gone with the praise clip. Once the child has squeezed
// and no spot is left, the step ends: an effect at PosEff, the tool goes home,
// and 1 s later the next step wakes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class ActiveToPlay;

class Nanmun : public engine::Component {
 public:
  engine::ObjectRef Parent;  // the dragged tool, with its DrapItem
  engine::TemplateRef eff;
  engine::ObjectRef PosEff;
  engine::ObjectRef SoundPlay;  // the scene's sound player, told by name
  engine::Ref<ActiveToPlay> nextItem;
  bool Check = false;  // a spot has been touched

  void NextGr();

  void Update() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<Nanmun>& t);
};

}  // namespace game
