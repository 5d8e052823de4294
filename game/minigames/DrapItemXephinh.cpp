/*
 * Accepts contact with a single collider, the shape's own outline, and runs the whole placement
 * inside that one callback. The outline serves as both landing position and effect anchor, so it
 * is removed only after every step that reads it.
 */
#include "game/minigames/DrapItemXephinh.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/NextPieceHint.h"
#include "game/minigames/PopUpXephinh.h"

namespace game {

void DrapItemXephinh::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  engine::GameObject& outline = other.Object();
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(false);
  Object().SetPosition(outline.Position());
  Object().SetLocalScale({1, 1});
  // An empty list is skipped before the draw, since it offers no index to pick; an unset entry
  // that gets drawn means nobody smiles.
  if (!babycontrol.empty()) {
    int who = engine::Random::Range(0, static_cast<int>(babycontrol.size()));
    if (auto* b = babycontrol[static_cast<std::size_t>(who)].Get()) b->Smile();
  }
  if (auto* e = effManager.Get()) e->CreatEff(&outline);
  if (auto* p = popupControl.Get()) p->DoneStepIndex(indexStep);
  ShowNextPieceHintBeside(Object());
  // Must stay last: `outline` refers into the object destroyed here, and the position and effect
  // above still needed it.
  GetWorld().Destroy(&outline);
}

void DrapItemXephinh::Reflect(engine::TypeBuilder<DrapItemXephinh>& t) {
  t.Field("Target", &DrapItemXephinh::Target);
  t.Field("indexStep", &DrapItemXephinh::indexStep);
  t.Field("effManager", &DrapItemXephinh::effManager);
  t.Field("babycontrol", &DrapItemXephinh::babycontrol);
  t.Field("popupControl", &DrapItemXephinh::popupControl);
}

}  // namespace game
