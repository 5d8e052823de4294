/*
 * Rubs blobs away by trigger contact and ends the step from Update. OnTriggerStay2D fades and
 * removes blobs and sets Check; Update waits for Check and for the last blob to go, then stops the
 * tool and hands over through NextItem. Check is cleared before the hand-over, so the end runs
 * once per rub.
 */
#include "game/interaction/CleanDautam.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/RubParts.h"

namespace game {

namespace {
constexpr const char* kBlob = "Dautam";
}

void CleanDautam::OnTriggerStay2D(engine::Collider2D& other) {
  engine::GameObject& blob = other.Object();
  // A destroyed blob may still report a contact, and must not be processed twice. From full alpha
  // a blob lasts about 42 contacts: 1 - 42 * 0.012 = 0.496, just under the 0.5 limit.
  if (blob.Name() != kBlob || blob.IsDestroyed()) return;
  if (!ClipPlaying(Object())) PlaySoundIfOn(Object(), audioClean, false);
  Check = true;
  // A blob without a sprite has nothing to fade: it goes at once.
  if (NudgeAlpha(blob, -0.012f).value_or(0.f) > 0.5f) return;
  for (std::size_t k = 1; k <= Bubbles.size(); ++k)
    if (blob.Tag() == std::to_string(k) && Bubbles[k - 1]) Bubbles[k - 1]->SetActive(true);
  GetWorld().Destroy(&blob);
}

void CleanDautam::Update() {
  if (!Check || GamePaused(*this) || !NoneLeft(Object(), kBlob)) return;
  Check = false;
  auto* drap = GetComponent<DrapItem>();
  // StopMove comes first: it ends the drag, so the release no longer sends the tool travelling
  // home. NextItem then puts it there at once, with its touch area still off.
  if (drap) drap->StopMove(true);
  PlayFinishSound(Object(), SoundPlay);
  if (effManager) effManager->CreatEff(effTransform.Get());
  NextItem();
}

void CleanDautam::NextItem() {
  if (Shower) Shower->Active();
  if (ItemShowWhenDone) ItemShowWhenDone->SetActive(true);
  if (auto* drap = GetComponent<DrapItem>()) drap->SetPosDefault_NotMoveEff();
}

void CleanDautam::Reflect(engine::TypeBuilder<CleanDautam>& t) {
  t.Field("Bubbles", &CleanDautam::Bubbles);
  t.Field("Shower", &CleanDautam::Shower);
  t.Field("SoundPlay", &CleanDautam::SoundPlay);
  t.Field("effManager", &CleanDautam::effManager);
  t.Field("effTransform", &CleanDautam::effTransform);
  t.Field("audioClean", &CleanDautam::audioClean);
  t.Field("ItemShowWhenDone", &CleanDautam::ItemShowWhenDone);
  t.Field("Check", &CleanDautam::Check);
  t.Method("NextItem", &CleanDautam::NextItem);
}

}  // namespace game
