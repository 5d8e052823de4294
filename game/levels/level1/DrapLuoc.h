#pragma once
// Level 1, the comb (it also carries a DrapItem and a TweenManager; its teeth carry CleanTocroi).
// Touching it zooms onto the head; once the hair is tidy the character smiles,
// the comb slides home, and 2 s later the scene zooms out, the icon bar comes
// back and wakes its second icon a second after.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Zoom1;
class CharControl;
class UI1;

class DrapLuoc : public engine::Component {
 public:
  engine::Ref<Zoom1> zoom;
  engine::Ref<CharControl> charcontrol;
  engine::Ref<UI1> ui;

  void OnMouseDown() override;
  void DoneItem();
  void Next();

  static void Reflect(engine::TypeBuilder<DrapLuoc>& t);
};

}  // namespace game
