#pragma once
// Bella on the bus: wishes for a candy and eats it; 4 s later Ivy tosses her doll and 1 s after that Justin dances.
// When she is tapped at last, 4 s on all three children are sad and 2 s after
// that the teacher's popup shows (when there is one). Body "state": 2 eating
// the candy (also her tappable pose).
#include "engine/core/Ref.h"
#include "game/characters/ChildWish.h"

namespace game {

class IvyControl;
class JustinControl;

class BellaControl : public ChildWish {
 public:
  engine::Ref<ActiveToPlay> KeoActive;  // the candy
  engine::Ref<game::IvyControl> IvyControl;
  engine::Ref<game::JustinControl> JustinControl;
  engine::ObjectRef PopupMolly;  // may be empty

  BellaControl() : ChildWish(1.5f) {}

  void MuonAnkeo();
  void Ankeo();
  void OnMouseDown() override;

  static void Reflect(engine::TypeBuilder<BellaControl>& t);

 protected:
  ActiveToPlay* WishedItem() const override { return KeoActive.Get(); }
  int PlayPose() const override { return 2; }

 private:
  engine::Routine CacbeNghich();
  engine::Routine ActiveXephinh();
};

}  // namespace game
