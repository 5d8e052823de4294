#pragma once
// The mouth of every sprite character (babies and the three children).
// Shows `mstate` every frame through fixed "state" values. The resting mouth
// shows the happy one (3); talking and eating share 4; "state" 0 has no mouth
// state.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class MouthBaby : public engine::Component {
 public:
  enum class MyState { _Binhthuong = 0, _Buon = 1, _Vui = 2, _Cuoi = 3, _Noichuyen = 4, _AnUong = 5 };

  engine::Ref<engine::Animator> ani;  // the animator on this object, taken at start
  MyState mstate = MyState::_Binhthuong;

  void Start() override;
  void Update() override;

  void Cuoi();        // 2
  void Vui();         // 3
  void Buon();        // 1
  void Binhthuong();  // 0
  void Noichuyen();   // 4
  void AnUong();      // 4

  static void Reflect(engine::TypeBuilder<MouthBaby>& t);

 private:
  void Show(int state);
};

}  // namespace game
