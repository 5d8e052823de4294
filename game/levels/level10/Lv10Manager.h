#pragma once
// Level 10: the choice of child and the tool tray.
// The choice shows the chosen child in the bath and the tools in two waves a
// second apart; the bath steps swap used tools for the next ones (the duck for
// the whale, the boat for the towel, the towel for the chosen child's clothes),
// and the clothes hand over to the bus home 2 s after they are on. Only the
// first choice counts: the other two pictures are still there for the moment
// the chosen one bounces. The two children not chosen leave the bath (their
// objects go), so every list of three holds the chosen child alone from then
// on.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace game {

class Lv10Manager : public engine::Component {
 public:
  engine::AudioClip audioshow;  // tools appear
  engine::AudioClip audiozoom;  // the choice and later tools appear
  engine::ObjectRef GrSelectChar;
  std::vector<engine::ObjectRef> Character;  // the children in the bath
  engine::ObjectRef Item1, Item2, Item3, Item4, Item5, Item6, Item7;
  std::vector<engine::ObjectRef> Item8;  // the clothes, one per child
  engine::ObjectRef gr2;
  engine::ObjectRef gr1;

  void ShowGrSelectChar();
  void SelectCharacter1() { SelectCharacter(0); }
  void SelectCharacter2() { SelectCharacter(1); }
  void SelectCharacter3() { SelectCharacter(2); }
  void ShowItem6();
  void ShowItem7();
  void ShowItem8(int typechar);
  void NextGroup2();
  void ShowGr2();
  void PlayAudioEff(const engine::AudioClip& a);

  // The chosen child's index, -1 before the choice.
  int Chosen() const { return chosen; }

  static void Reflect(engine::TypeBuilder<Lv10Manager>& t);

 private:
  void SelectCharacter(int index);
  void Swap(engine::ObjectRef& shown, engine::ObjectRef& gone);
  engine::Routine ShowTools();
  int chosen = -1;
};

}  // namespace game
