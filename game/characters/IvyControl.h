#pragma once
// IvyControl: Ivy on the bus, her doll wish, her toss and her laugh.
//
// Ivy on the bus: wishes for her doll, hugs it, later tosses it and laughs
// every 2 s until she is tapped; her tap calms her and makes Justin tappable.
// Body "state": 2 hugging the doll, 3 tossing it (also her tappable pose).
#include "engine/core/Ref.h"
#include "game/characters/ChildWish.h"

namespace game {

class JustinControl;

class IvyControl : public ChildWish {
 public:
  engine::Ref<ActiveToPlay> BupbeActive;  // the doll
  engine::Ref<game::JustinControl> JustinControl;

  IvyControl() : ChildWish(2.f) {}

  void MuonChoiBupbe();
  void OmBupbe();
  void TungBupbe();
  void Smile();
  void OnMouseDown() override;

  static void Reflect(engine::TypeBuilder<IvyControl>& t);

 protected:
  ActiveToPlay* WishedItem() const override { return BupbeActive.Get(); }
  int PlayPose() const override { return 3; }
};

}  // namespace game
