#pragma once
// Level 9, the toilet: Bella walks in, the child drags her onto the toilet, a
// hand reaches for paper twice, then Bella moves to the washbasin.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect;
class BabyControl;
class EffDoneAction;

class KeoBellaToinhaVesinh : public engine::Component {
 public:
  engine::ObjectRef Nhavesinh;       // the toilet: trigger collider and "state" animator
  engine::ObjectRef TransformBegin;  // where Bella stops after walking in
  engine::ObjectRef TransformNew;    // her place and size on the toilet
  engine::ObjectRef TransformNew2;   // her place and size at the washbasin
  engine::ObjectRef Taylaygiayvesinh;  // the reaching hand (TweenManager)
  engine::ObjectRef Giayvesinh;        // the paper roll
  engine::ObjectRef GiayVesinhNew1;
  engine::ObjectRef GiayVesinhNew2;
  engine::ObjectRef Bonruatay;  // the washbasin icon
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<BabyControl> babycontrol;
  engine::Ref<EffDoneAction> effmanager;
  int countshow = 0;  // pieces of paper taken so far

  void OnTriggerEnter2D(engine::Collider2D& other) override;

  void MoveInScreen();
  void MoveToTarget();
  void MoveDone();
  void ShowTayLayGiayvesinh();
  void ActiveGiayVesinh();
  void CloseTayLayGiayvesinh();
  void ShowTayLayGiayvesinhAgain();
  void MoveToBonruatay();

  static void Reflect(engine::TypeBuilder<KeoBellaToinhaVesinh>& t);

 private:
  void ActiveBonruatay();
  // Tweens Bella's world position and local scale to `place` over 2 s, then `then`.
  void GoTo(const engine::ObjectRef& place, void (KeoBellaToinhaVesinh::*then)());
};

}  // namespace game
