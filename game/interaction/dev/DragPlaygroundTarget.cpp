/*
 * Runs a round of turns over a list of draggable items: it catches the one whose turn it is, plays
 * the praise and the effect, and half a second later sends it home and wakes the next. Both steps
 * share `current`, which this code moves on only in SendHome, so the caught item is still the
 * current one when it is sent home.
 */
#include "game/interaction/dev/DragPlaygroundTarget.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/SceneSounds.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"

namespace game {

void DragPlaygroundTarget::OnTriggerEnter2D(engine::Collider2D& other) {
  if (items.empty()) return;
  engine::GameObject* item = items[static_cast<std::size_t>(current) % items.size()].Get();
  // A contact counts only from the item whose turn it is, and below only while its DrapItem says
  // it is moving.
  if (!item || &other.Object() != item) return;
  auto* drap = item->GetComponent<DrapItem>();
  if (!drap || !drap->moving) return;
  drap->StopMove(false);
  engine::Log::Debug("playground: caught " + item->Name());
  if (PraisePlayer* praise = PraisePlayer::Find(GetWorld())) praise->PlayAudioFinishAction();
  if (effManager) effManager->CreatEff(&Object());
  Invoke(&DragPlaygroundTarget::SendHome, 0.5f);
}

void DragPlaygroundTarget::SendHome() {
  if (items.empty()) return;
  std::size_t n = items.size();
  if (engine::GameObject* item = items[static_cast<std::size_t>(current) % n].Get())
    if (auto* drap = item->GetComponent<DrapItem>()) {
      if (glideHome) drap->SetPosDefault_MoveEff();
      else drap->SetPosDefault_NotMoveEff();
    }
  // The turn passes on even if the item has gone, and wraps at the end: with three items, 2
  // becomes (2 + 1) % 3 = 0.
  current = static_cast<int>((static_cast<std::size_t>(current) + 1) % n);
  if (engine::GameObject* next = items[static_cast<std::size_t>(current)].Get())
    if (auto* active = next->GetComponent<ActiveToPlay>()) active->Active();
}

void DragPlaygroundTarget::Reflect(engine::TypeBuilder<DragPlaygroundTarget>& t) {
  t.Field("items", &DragPlaygroundTarget::items);
  t.Field("effManager", &DragPlaygroundTarget::effManager);
  t.Field("glideHome", &DragPlaygroundTarget::glideHome);
  t.Field("current", &DragPlaygroundTarget::current);
  t.Method("SendHome", &DragPlaygroundTarget::SendHome);
}

}  // namespace game
