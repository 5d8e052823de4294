/*
 * Scales the held piece and, on contact with its target, trades it for another object and lets the
 * flower popup move on. The drop handler stops the drag first and destroys the piece last, with
 * the reveal and the popup call between them.
 */
#include "game/minigames/DrapToShow.h"

#include "game/characters/BabyControl.h"
#include "game/shell/SoundEffect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/Paused.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/minigames/PopupGhepHoa.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void DrapToShow::OnMouseDown() {
  if (GamePaused(*this)) return;
  engine::Tween::Scale(Object(), {1.5f, 1.5f}, 0.5f).SetEase(engine::Ease::Linear);
}

// Has no pause check, unlike the press: a piece already swollen when the game pauses can still
// return to normal size on release.
void DrapToShow::OnMouseUp() { engine::Tween::Scale(Object(), {1, 1}, 0.5f).SetEase(engine::Ease::Linear); }

void DrapToShow::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  engine::GameObject* shown = ObjectNew.Get();
  // Gates the praise and the effect only; the reveal and the popup call below happen either way,
  // so a quiet step still advances the sequence.
  if (IsCreatEff) {
    PraisePiece(soundplay.Get(), babycontrol.Get());
    if (auto* e = effManager.Get()) e->CreatEff(shown);
  }
  if (shown) shown->SetActive(true);
  // This is what wakes the next step, or starts the ending when this was the last one.
  if (auto* p = popupcontrol.Get()) p->ActiveItem();
  GetWorld().Destroy(&Object());
}

void DrapToShow::Reflect(engine::TypeBuilder<DrapToShow>& t) {
  t.Field("Target", &DrapToShow::Target);
  t.Field("IsCreatEff", &DrapToShow::IsCreatEff);
  t.Field("soundplay", &DrapToShow::soundplay);
  t.Field("effManager", &DrapToShow::effManager);
  t.Field("babycontrol", &DrapToShow::babycontrol);
  t.Field("popupcontrol", &DrapToShow::popupcontrol);
  t.Field("ObjectNew", &DrapToShow::ObjectNew);
}

}  // namespace game
