#pragma once
// Level 4's things the child carries to the children at the sandpit.
// Each carries a DrapItem, an ActiveToPlay and a trigger collider; contacts
// with anything but its target are ignored, and a release elsewhere sends it
// home.
//   KeoXocatToiBella: the bucket, twice: to Bella's side (it stays there and
//     pops; she smiles and asks for the shovel), then to the castle place,
//     where she turns it out. Target2 counts only after the first drop.
//   KeoXengToiBella: the shovel, to Bella; she scoops with it.
//   DrapCoToChar: a flag, to the child who plants it (IsCo1 and IsCo3 Bella,
//     IsCo2 Justin).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Collider2D;
}

namespace game {

class BabyControl;
class EffDoneAction;

class KeoXocatToiBella : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;   // at Bella's side
  engine::Ref<engine::Collider2D> Target2;  // where the castle will stand
  engine::Ref<game::BabyControl> BabyControl;   // Bella's (her figure carries BellaXaylaudai)
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef HelpNext;  // shown while the bucket is dragged the second time
  bool DoneAction1 = false;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<KeoXocatToiBella>& t);
};

class KeoXengToiBella : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  engine::ObjectRef Bella;  // carries BellaXaylaudai

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<KeoXengToiBella>& t);
};

class DrapCoToChar : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;
  engine::ObjectRef Char;  // carries BellaXaylaudai or JustinChoiLaudaicat
  bool IsCo1 = false, IsCo2 = false, IsCo3 = false;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapCoToChar>& t);
};

}  // namespace game
