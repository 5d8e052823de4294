/*
 * Turns the expression in `mstate` into an animator number on every frame. Other scripts only
 * write `mstate`; Update picks the matching method, and each of these sends its editor-set number
 * through Show. Calling such a method directly does not change `mstate`, so the next Update puts
 * the old expression back.
 */
#include "game/characters/Mouth.h"

namespace game {

void Mouth::Start() { ani = GetComponent<engine::Animator>(); }

// Does nothing while `ani` is empty, as on an object without an animator.
void Mouth::Show(int state) {
  if (engine::Animator* a = ani.Get()) a->SetInteger("state", state);
}

// The number is sent again each frame even if nothing changed, so a new `mstate` needs no further
// call to be seen.
void Mouth::Update() {
  switch (mstate) {
    case MyState::_Cuoi: Cuoi(); break;
    case MyState::_HaMom: Hamom(); break;
    case MyState::_Buon: Buon(); break;
    case MyState::_Binhthuong: Binhthuong(); break;
    case MyState::_An_uong: An_Uong(); break;
  }
}

// The numbers all start at 0, so expressions look alike until the editor gives them different
// values.
void Mouth::Cuoi() { Show(stateCuoi); }
void Mouth::Hamom() { Show(stateHamom); }
void Mouth::Buon() { Show(stateBuon); }
void Mouth::Binhthuong() { Show(stateBinhthuong); }
void Mouth::An_Uong() { Show(stateAn_uong); }

void Mouth::Reflect(engine::TypeBuilder<Mouth>& t) {
  // The names are the enum's own spellings, underscore included; a value added to MyState needs an
  // entry here and a case in Update.
  engine::RegisterEnum<MyState>({{"_Cuoi", MyState::_Cuoi},
                                 {"_HaMom", MyState::_HaMom},
                                 {"_Buon", MyState::_Buon},
                                 {"_Binhthuong", MyState::_Binhthuong},
                                 {"_An_uong", MyState::_An_uong}});
  t.Field("ani", &Mouth::ani);
  t.Field("stateBuon", &Mouth::stateBuon);
  t.Field("stateHamom", &Mouth::stateHamom);
  t.Field("stateCuoi", &Mouth::stateCuoi);
  t.Field("stateBinhthuong", &Mouth::stateBinhthuong);
  t.Field("stateAn_uong", &Mouth::stateAn_uong);
  t.Field("mstate", &Mouth::mstate);
  t.Method("Cuoi", &Mouth::Cuoi);
  t.Method("Hamom", &Mouth::Hamom);
  t.Method("Buon", &Mouth::Buon);
  t.Method("Binhthuong", &Mouth::Binhthuong);
  t.Method("An_Uong", &Mouth::An_Uong);
}

}  // namespace game
