/*
 * Handles one packable item from contact to finished step. The trigger accepts its own target
 * while the item is being moved, then fixes the item in place, changes its sprite, plays a
 * reaction and reports the step number to the popup. The hint for the next piece comes last, after
 * the popup has been told about this one.
 */
#include "game/levels/level1/KeoDoVaoTuixach.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/NextPieceHint.h"
#include "game/minigames/PopupXepdo.h"
#include "game/shell/SoundEffect.h"

namespace game {

void KeoDoVaoTuixach::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  auto* drag = GetComponent<DrapItem>();
  // Packed once: a caught item no longer moves, so a second contact is no second step.
  if (!drag || !drag->moving) return;
  // This must follow the moving test above, which reads the state that stopping the drag changes.
  drag->StopMove(false);
  engine::GameObject& place = other.Object();
  Object().SetPosition(place.Position());
  // With no packed sprite set, the item keeps the look it was dragged with.
  if (auto* sprite = GetComponent<engine::SpriteRenderer>(); sprite && !mySpriteDone.Empty())
    sprite->sprite = mySpriteDone;
  // A draw of 1 chooses the sound and any other value the smile. The else belongs to this outer
  // test, so a draw of 1 with soundplay unset gives no reaction and does not fall back to the
  // smile.
  if (engine::Random::Range(0, 2) == 1) {
    if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  } else if (auto* c = charcontrol.Get()) {
    c->Smile();
  }
  if (auto* e = effManager.Get()) e->CreatEff(&place);
  if (auto* p = popupControl.Get()) p->DoneStepIndex(indexStep);
  ShowNextPieceHintBeside(Object());
}

void KeoDoVaoTuixach::Reflect(engine::TypeBuilder<KeoDoVaoTuixach>& t) {
  t.Field("Target", &KeoDoVaoTuixach::Target);
  t.Field("mySpriteDone", &KeoDoVaoTuixach::mySpriteDone);
  t.Field("indexStep", &KeoDoVaoTuixach::indexStep);
  t.Field("soundplay", &KeoDoVaoTuixach::soundplay);
  t.Field("effManager", &KeoDoVaoTuixach::effManager);
  t.Field("charcontrol", &KeoDoVaoTuixach::charcontrol);
  t.Field("popupControl", &KeoDoVaoTuixach::popupControl);
}

}  // namespace game
