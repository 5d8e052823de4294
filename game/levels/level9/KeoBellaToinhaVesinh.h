#pragma once
// KeoBellaToinhaVesinh: level 9's toilet step, Bella dragged onto the toilet.
//
// Level 9, the toilet: Bella walks in, the child drags her onto the toilet, her
// hand reaches for paper twice, then Bella moves to the washbasin. The roll
// stays on its holder when the paper is done, resting (no touch).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;

class KeoBellaToinhaVesinh : public engine::Component {
 public:
  engine::ObjectRef Nhavesinh;       // the toilet: trigger collider and "state" animator
  engine::ObjectRef TransformBegin;  // where Bella stops after walking in
  engine::ObjectRef TransformNew;    // her place and size on the toilet
  engine::ObjectRef TransformNew2;   // her place and size at the washbasin
  engine::ObjectRef Taylaygiayvesinh;  // her reaching arm (TweenManager)
  engine::ObjectRef Giayvesinh;        // the paper roll
  engine::ObjectRef GiayVesinhNew1;
  engine::ObjectRef GiayVesinhNew2;
  engine::ObjectRef Bonruatay;  // the washbasin icon
  engine::Ref<BabyControl> babycontrol;
  int countshow = 0;  // pieces of paper taken so far
  // Bella's poses ("state" of her animator) while she sits: at rest, happy,
  // and reaching with her right arm (the arm is Taylaygiayvesinh, so her body
  // shows one hand only). Standing, her BabyControl's own poses apply.
  int stateSeated = 3;
  int stateSeatedHappy = 4;
  int stateReaching = 5;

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
  // Her rest and happy poses from now on, shown at once.
  void Poses(int rest, int happy);
  int standingRest = 0, standingHappy = 1;  // hers before she sat down
  // Tweens Bella's world position and local scale to `place` over 2 s, then `then`.
  void GoTo(const engine::ObjectRef& place, void (KeoBellaToinhaVesinh::*then)());
};

}  // namespace game
