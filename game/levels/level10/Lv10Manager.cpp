/*
 * Holds the state of the bath level, the chosen child's index, and switches scene objects on and
 * off as the steps report in. A choice fixes the index, clears away the other children and starts
 * the coroutine that lays out the first tools. Later steps call ShowItem6, ShowItem7 and
 * ShowItem8, which go through Swap, and NextGroup2 ends the bath by exchanging gr1 for gr2 after a
 * wait.
 */
#include "game/levels/level10/Lv10Manager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/levels/kit/LevelSteps.h"

namespace game {

void Lv10Manager::PlayAudioEff(const engine::AudioClip& a) {
  // The sound toggle silences these too (the sound rule holds for every clip).
  if (!ClipSet(a) || !SoundAllowed()) return;
  PlayClipOnce(Object(), a, 1.f);
}

void Lv10Manager::ShowGrSelectChar() {
  PlayAudioEff(audiozoom);
  SetActiveIfThere(GrSelectChar, true);
}

// Indexes count from 0, so the scene's SelectCharacter2 arrives here as 1. Once a choice has been
// accepted, further calls return without effect.
void Lv10Manager::SelectCharacter(int index) {
  if (chosen >= 0) return;
  // An empty slot in Character is refused like an index outside the list. The log counts from 1,
  // so index 2 is reported as child 3.
  if (index < 0 || static_cast<std::size_t>(index) >= Character.size() || !Character[index]) {
    engine::Log::Error("Lv10Manager: no child " + std::to_string(index + 1) + " to bathe");
    return;
  }
  // Stored after the checks, so a refused choice leaves it at -1 and another child can still be
  // picked.
  chosen = index;
  SetActiveIfThere(Character[index], true);
  // The others leave the bath for good. Their foam would otherwise be lathered
  // and rinsed with the chosen child's, unseen, and a rinse that stops when
  // the visible foam is gone would not be done yet.
  for (std::size_t i = 0; i < Character.size(); ++i)
    if (static_cast<int>(i) != index) DestroyIfThere(Character[i]);
  StartCoroutine(ShowTools());
}

// Items 1, 3 and 4 come on with the first sound, items 2 and 5 with the second, 1 s later.
engine::Routine Lv10Manager::ShowTools() {
  DestroyIfThere(GrSelectChar);
  PlayAudioEff(audioshow);
  SetActiveIfThere(Item1, true);
  SetActiveIfThere(Item3, true);
  SetActiveIfThere(Item4, true);
  co_await engine::Wait(1.f);
  PlayAudioEff(audioshow);
  SetActiveIfThere(Item2, true);
  SetActiveIfThere(Item5, true);
}

// Brings in one tool and destroys the one it replaces. The old tool is gone for good, so a step
// can't go back to it.
void Lv10Manager::Swap(engine::ObjectRef& shown, engine::ObjectRef& gone) {
  PlayAudioEff(audiozoom);
  SetActiveIfThere(shown, true);
  DestroyIfThere(gone);
}

void Lv10Manager::ShowItem6() { Swap(Item6, Item4); }
void Lv10Manager::ShowItem7() { Swap(Item7, Item5); }

// typechar is the child's index in the bath lists. With three entries in Item8, 0 to 2 are
// accepted; 3 is logged as child 4 and returns before the swap, so Item7 stays in the tray.
void Lv10Manager::ShowItem8(int typechar) {
  if (typechar < 0 || static_cast<std::size_t>(typechar) >= Item8.size()) {
    engine::Log::Error("Lv10Manager: no clothes for child " + std::to_string(typechar + 1));
    return;
  }
  Swap(Item8[typechar], Item7);
}

// The wait is started on the manager, not on the clothes item, which calls this and then destroys
// itself.
void Lv10Manager::NextGroup2() { Invoke(&Lv10Manager::ShowGr2, 2.f); }

void Lv10Manager::ShowGr2() {
  SetActiveIfThere(gr2, true);
  SetActiveIfThere(gr1, false);
}

void Lv10Manager::Reflect(engine::TypeBuilder<Lv10Manager>& t) {
  t.Field("audioshow", &Lv10Manager::audioshow);
  t.Field("audiozoom", &Lv10Manager::audiozoom);
  t.Field("GrSelectChar", &Lv10Manager::GrSelectChar);
  t.Field("Character", &Lv10Manager::Character);
  t.Field("Item1", &Lv10Manager::Item1);
  t.Field("Item2", &Lv10Manager::Item2);
  t.Field("Item3", &Lv10Manager::Item3);
  t.Field("Item4", &Lv10Manager::Item4);
  t.Field("Item5", &Lv10Manager::Item5);
  t.Field("Item6", &Lv10Manager::Item6);
  t.Field("Item7", &Lv10Manager::Item7);
  t.Field("Item8", &Lv10Manager::Item8);
  t.Field("gr2", &Lv10Manager::gr2);
  t.Field("gr1", &Lv10Manager::gr1);
  t.Method("ShowGrSelectChar", &Lv10Manager::ShowGrSelectChar);
  t.Method("SelectCharacter1", &Lv10Manager::SelectCharacter1);
  t.Method("SelectCharacter2", &Lv10Manager::SelectCharacter2);
  t.Method("SelectCharacter3", &Lv10Manager::SelectCharacter3);
  t.Method("ShowItem6", &Lv10Manager::ShowItem6);
  t.Method("ShowItem7", &Lv10Manager::ShowItem7);
  t.Method("ShowItem8", &Lv10Manager::ShowItem8);
  t.Method("NextGroup2", &Lv10Manager::NextGroup2);
  t.Method("ShowGr2", &Lv10Manager::ShowGr2);
}

}  // namespace game
