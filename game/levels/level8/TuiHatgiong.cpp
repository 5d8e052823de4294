/*
 * Sows the holes: contact with an open hole stands the bag at its place and plays its work for 3
 * s, then the seeds show and the bag goes home for the next hole.
 */
#include "game/levels/level8/TuiHatgiong.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/shell/SoundEffect.h"

namespace game {

void TuiHatgiong::SetPictureLayer(const char* layer) {
  const auto& children = Object().Children();
  if (children.empty()) return;
  if (auto* sprite = children.front()->GetComponent<engine::SpriteRenderer>()) sprite->sortingLayer = layer;
}

// The layer set here lasts until DoneStep puts "Default" back; a press while time stands still
// changes nothing.
void TuiHatgiong::OnMouseDown() {
  if (GetWorld().Time().timeScale != 0) SetPictureLayer("Item");
}

void TuiHatgiong::OnTriggerEnter2D(engine::Collider2D& other) {
  const int i = OpenPlace(Targets, IsDoneActions, other);
  if (i < 0) return;
  Invoke(&GardenTool::PlayAudioEff, 0.5f);
  BeginPlace(i);
  // Moved only after BeginPlace has stopped the drag, so the finger no longer decides where the
  // bag is.
  if (i < static_cast<int>(TransformTargets.size()))
    if (auto* stand = TransformTargets[static_cast<std::size_t>(i)].Get()) Object().SetPosition(stand->Position());
  SetState(2);
  Invoke(&TuiHatgiong::DoneStep, 3.f);
}

void TuiHatgiong::DoneStep() {
  if (indexCurr >= 0 && indexCurr < static_cast<int>(SeedsInHoles.size()))
    if (auto* seeds = SeedsInHoles[static_cast<std::size_t>(indexCurr)].Get()) seeds->SetActive(true);
  // Home before EndPlace, which measures the next hint from the bag's position and, after the last
  // hole, destroys the bag.
  if (auto* drag = GetComponent<DrapItem>()) drag->SetPosDefault_NotMoveEff();
  SetPictureLayer("Default");
  EndPlace();
}

void TuiHatgiong::Reflect(engine::TypeBuilder<TuiHatgiong>& t) {
  ReflectTool(t);
  t.Field("TransformTargets", &TuiHatgiong::TransformTargets);
  t.Field("SeedsInHoles", &TuiHatgiong::SeedsInHoles);
  t.Method("DoneStep", &TuiHatgiong::DoneStep);
}

}  // namespace game
