#pragma once
// Level 3, a thrown paper plane.
// Its flight animation ends by calling Done, and the plane then lies in the
// room to be tidied. The one marked IsFinish calls Molly's second speech.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Lv3Manager;

class NemMaybay : public engine::Component {
 public:
  engine::ObjectRef maybaydrap;  // the plane lying in the room
  bool IsFinish = false;
  engine::Ref<Lv3Manager> manager;

  void Done();
  static void Reflect(engine::TypeBuilder<NemMaybay>& t);
};

}  // namespace game
