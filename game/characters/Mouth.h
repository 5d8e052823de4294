#pragma once
// A child's mouth: shows the expression in `mstate` every frame through its sprite animator's "state".
// The state numbers are this mouth's own (editor).
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Mouth : public engine::Component {
 public:
  enum class MyState { _Cuoi = 0, _HaMom = 1, _Buon = 2, _Binhthuong = 3, _An_uong = 4 };

  engine::Ref<engine::Animator> ani;  // the animator on this object, taken at start
  int stateBuon = 0;
  int stateHamom = 0;
  int stateCuoi = 0;
  int stateBinhthuong = 0;
  int stateAn_uong = 0;
  MyState mstate = MyState::_Buon;  // written by the character scripts

  void Start() override;
  void Update() override;

  void Cuoi();
  void Hamom();
  void Buon();
  void Binhthuong();
  void An_Uong();

  static void Reflect(engine::TypeBuilder<Mouth>& t);

 private:
  void Show(int state);
};

}  // namespace game
