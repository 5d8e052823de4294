/*
 * Plants a sapling at the place it is dropped on, with GardenTool keeping track of the places. The
 * trigger does the planting at once, and a 1 s timer closes the place.
 */
#include "game/levels/level8/Caynon.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/characters/VoiceLine.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/shell/SoundEffect.h"

namespace game {

void Caynon::OnTriggerEnter2D(engine::Collider2D& other) {
  const int i = OpenPlace(Targets, IsDoneActions, other);
  if (i < 0) return;
  PlayLine(GetComponent<engine::AudioSource>(), audioeff);
  BeginPlace(i);
  // A place with no entry in CaynonNew still counts as planted; it just shows no sapling.
  if (i < static_cast<int>(CaynonNew.size()))
    if (auto* planted = CaynonNew[static_cast<std::size_t>(i)].Get()) planted->SetActive(true);
  if (auto* drag = GetComponent<DrapItem>()) drag->SetPosDefault_NotMoveEff();
  Invoke(&Caynon::DoneStep, 1.f);
}

void Caynon::DoneStep() {
  // Sends the tool home once more, in case it was moved during that second.
  if (auto* drag = GetComponent<DrapItem>()) drag->SetPosDefault_NotMoveEff();
  EndPlace();
}

void Caynon::Reflect(engine::TypeBuilder<Caynon>& t) {
  ReflectTool(t);
  t.Field("CaynonNew", &Caynon::CaynonNew);
  t.Method("DoneStep", &Caynon::DoneStep);
}

}  // namespace game
