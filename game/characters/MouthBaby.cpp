/*
 * Drives a mouth animator from `mstate`, with numbers fixed in the code. Update sends the number
 * for the current state each frame, so characters change the mouth by writing `mstate`. A direct
 * call to one of the expression methods lasts only until the next Update.
 */
#include "game/characters/MouthBaby.h"

namespace game {

void MouthBaby::Start() { ani = GetComponent<engine::Animator>(); }

void MouthBaby::Show(int state) {
  if (engine::Animator* a = ani.Get()) a->SetInteger("state", state);
}

void MouthBaby::Update() {
  switch (mstate) {
    // Falls through to the happy mouth: a resting character shows 3, not the 0 that Binhthuong()
    // sends.
    case MyState::_Binhthuong:
    case MyState::_Vui: Vui(); break;
    case MyState::_Buon: Buon(); break;
    case MyState::_Cuoi: Cuoi(); break;
    case MyState::_Noichuyen: Noichuyen(); break;
    case MyState::_AnUong: AnUong(); break;
  }
}

// These are animator numbers, not MyState values: _Cuoi is 3 in the enum but sends 2, and _Vui is
// 2 but sends 3.
void MouthBaby::Cuoi() { Show(2); }
void MouthBaby::Vui() { Show(3); }
void MouthBaby::Buon() { Show(1); }
// Update never calls this; it is reached by a direct call or by its registered name.
void MouthBaby::Binhthuong() { Show(0); }
void MouthBaby::Noichuyen() { Show(4); }
void MouthBaby::AnUong() { Show(4); }

void MouthBaby::Reflect(engine::TypeBuilder<MouthBaby>& t) {
  engine::RegisterEnum<MyState>({{"_Binhthuong", MyState::_Binhthuong},
                                 {"_Buon", MyState::_Buon},
                                 {"_Vui", MyState::_Vui},
                                 {"_Cuoi", MyState::_Cuoi},
                                 {"_Noichuyen", MyState::_Noichuyen},
                                 {"_AnUong", MyState::_AnUong}});
  t.Field("ani", &MouthBaby::ani);
  t.Field("mstate", &MouthBaby::mstate);
  t.Method("Cuoi", &MouthBaby::Cuoi);
  t.Method("Vui", &MouthBaby::Vui);
  t.Method("Buon", &MouthBaby::Buon);
  t.Method("Binhthuong", &MouthBaby::Binhthuong);
  t.Method("Noichuyen", &MouthBaby::Noichuyen);
  t.Method("AnUong", &MouthBaby::AnUong);
}

}  // namespace game
