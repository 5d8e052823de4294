/*
 * Drives the foam from two sides: Update raises it frame by frame, while the animation calls
 * PlayAudio and CheckDone. They share StartShow, which doubles the pace and also permits the step
 * to end. CheckShow both advances a patch and reports whether it is full, so asking about the foam
 * changes it.
 */
#include "game/levels/level10/ActionDaugoi.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/base/Settings.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/BubbleManager.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level10/BathChild.h"

namespace game {

void ActionDaugoi::Update() {
  if (GamePaused(*this)) return;
  // The first CheckShow runs for each set patch; the second runs only if the first returned false
  // and StartShow is on. A patch still filling thus gets one step per frame before the sound and
  // two after.
  for (auto& patch : bubbleManager)
    if (BubbleManager* b = patch.Get(); b && !b->CheckShow() && StartShow) b->CheckShow();
}

void ActionDaugoi::PlayAudio() {
  // Set outside the sound test, so a muted game can still finish the step.
  StartShow = true;
  // The sound toggle silences this too (the sound rule holds for every clip).
  if (ClipSet(audioeff) && SoundAllowed()) PlayClipOnce(Object(), audioeff, 1.f);
}

// Stops at the first patch that is not full: with the second of three still filling, the third is
// not advanced by this call. Unset entries are skipped, and an empty list counts as full.
bool ActionDaugoi::AllFull() {
  for (auto& patch : bubbleManager)
    if (BubbleManager* b = patch.Get(); b && !b->CheckShow()) return false;
  return true;
}

void ActionDaugoi::CheckDone() {
  for (auto& bubbles : ParticleEffBubbleDone) SetActiveIfThere(bubbles, true);
  // AllFull stands first, so its extra fade step happens even while StartShow is false.
  if (!AllFull() || !StartShow) return;
  if (auto* e = effmanager.Get()) e->CreatEff(effTransform.Get());
  SmileAll(babycontrol);
  SetActiveIfThere(CurrItem, true);
  ActivateNext(NextItem);
  GetWorld().Destroy(&Object());
}

void ActionDaugoi::Reflect(engine::TypeBuilder<ActionDaugoi>& t) {
  t.Field("audioeff", &ActionDaugoi::audioeff);
  t.Field("babycontrol", &ActionDaugoi::babycontrol);
  t.Field("effmanager", &ActionDaugoi::effmanager);
  t.Field("effTransform", &ActionDaugoi::effTransform);
  t.Field("CurrItem", &ActionDaugoi::CurrItem);
  t.Field("NextItem", &ActionDaugoi::NextItem);
  t.Field("bubbleManager", &ActionDaugoi::bubbleManager);
  t.Field("ParticleEffBubbleDone", &ActionDaugoi::ParticleEffBubbleDone);
  t.Field("StartShow", &ActionDaugoi::StartShow);
  t.Method("PlayAudio", &ActionDaugoi::PlayAudio);
  t.Method("CheckDone", &ActionDaugoi::CheckDone);
}

}  // namespace game
