/*
 * Swaps a dragged piece for the picture already lying in its slot, then reports the step to the
 * puzzle popup. Everything happens in one trigger callback that ends by destroying the piece
 * itself.
 */
#include "game/minigames/DrapMienggheptranh.h"

#include "game/characters/BabyControl.h"
#include "game/shell/SoundEffect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/NextPieceHint.h"
#include "game/minigames/PopupGheptranh.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void ShowSlotPicture(engine::GameObject& slot) {
  if (auto* sprite = slot.GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(true);
}

void DrapMienggheptranh::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Collider2D* slot = Target.Get();
  // Past this test `slot` cannot be null, because it equals the address of a real collider; an
  // unset Target matches nothing and returns here.
  if (&other != slot) return;
  slot->SetEnabled(false);
  ShowSlotPicture(slot->Object());
  PraisePiece(soundplay.Get(), babycontrol.Get());
  if (auto* e = effManager.Get()) e->CreatEff(&slot->Object());
  if (auto* p = popupControl.Get()) p->DoneStepIndex(indexStep);
  ShowNextPieceHintBeside(Object());
  // The piece goes last, as the popup call reads its `indexStep` and the hint is placed beside its
  // object.
  GetWorld().Destroy(&Object());
}

void DrapMienggheptranh::Reflect(engine::TypeBuilder<DrapMienggheptranh>& t) {
  t.Field("Target", &DrapMienggheptranh::Target);
  t.Field("indexStep", &DrapMienggheptranh::indexStep);
  t.Field("soundplay", &DrapMienggheptranh::soundplay);
  t.Field("effManager", &DrapMienggheptranh::effManager);
  t.Field("babycontrol", &DrapMienggheptranh::babycontrol);
  t.Field("popupControl", &DrapMienggheptranh::popupControl);
}

}  // namespace game
