/*
 * Runs a washing step whose timing comes from outside calls: Start loops the water sound,
 * CleanBegin marks the foam, and DoneActionClean ends the step. IsCleanHead picks both the foam
 * list and the place of the effect, so it must not change between the two calls.
 */
#include "game/interaction/ClearBubbleAuto.h"

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/RubParts.h"
#include "game/interaction/SoapDestroy.h"

namespace game {

void ClearBubbleAuto::Start() { PlaySoundIfOn(Object(), audiowater, true); }

void ClearBubbleAuto::CleanBegin() {
  for (auto& bubble : IsCleanHead ? BubblesHead : BubblesBody)
    if (bubble)
      if (auto* soap = bubble->GetComponent<SoapDestroy>()) soap->IsDestroy = true;
}

void ClearBubbleAuto::DoneActionClean() {
  // The water clip loops, so it would not end by itself.
  StopClip(Object());
  PlayFinishSound(Object(), SoundPlay);
  if (effManager) effManager->CreatEff((IsCleanHead ? effTransformHead : effTransformBody).Get());
  // Last, because the calls above still use this object.
  GetWorld().Destroy(&Object());
}

void ClearBubbleAuto::Reflect(engine::TypeBuilder<ClearBubbleAuto>& t) {
  t.Field("IsCleanHead", &ClearBubbleAuto::IsCleanHead);
  t.Field("BubblesHead", &ClearBubbleAuto::BubblesHead);
  t.Field("BubblesBody", &ClearBubbleAuto::BubblesBody);
  t.Field("SoundPlay", &ClearBubbleAuto::SoundPlay);
  t.Field("effManager", &ClearBubbleAuto::effManager);
  t.Field("effTransformHead", &ClearBubbleAuto::effTransformHead);
  t.Field("effTransformBody", &ClearBubbleAuto::effTransformBody);
  t.Field("audiowater", &ClearBubbleAuto::audiowater);
  t.Method("CleanBegin", &ClearBubbleAuto::CleanBegin);
  t.Method("DoneActionClean", &ClearBubbleAuto::DoneActionClean);
}

}  // namespace game
