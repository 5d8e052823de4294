/*
 * Carries a tool through its places: contact finds an open place, BeginPlace claims it, and
 * EndPlace celebrates it and goes on to the next wait or to Leave. Targets, IsDoneActions and
 * HelpEnds share one index, and indexCurr holds the place in work between start and end. The free
 * functions take their lists as arguments, so the shovel blade, which is not a GardenTool, uses
 * them too.
 */
#include "game/levels/level8/GardenTool.h"

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/HintList.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/shell/SoundEffect.h"

namespace game {

void CelebratePlace(const std::vector<engine::Ref<BabyControl>>& watchers, SoundEffect* sound,
                    EffDoneAction* effects, engine::GameObject* place) {
  if (engine::Random::Range(0, 2) == 1) {
    if (sound) sound->PlayAudioFinishAction();
  } else if (!watchers.empty()) {
    // A draw of 0 with no watchers, or with an empty reference picked, brings no smile; the effect
    // below still comes.
    if (auto* b = watchers[engine::Random::Range(0, static_cast<int>(watchers.size()))].Get()) b->Smile();
  }
  if (effects) effects->CreatEff(place);
}

int OpenPlace(const std::vector<engine::Ref<engine::Collider2D>>& targets, const std::vector<bool>& done,
              const engine::Collider2D& other) {
  // Colliders are matched by address, and a place past the end of done counts as open: {true} with
  // 2 targets leaves place 1 open.
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (targets[i].Get() == &other && !(i < done.size() && done[i])) return static_cast<int>(i);
  return -1;
}

void AimHintAtOpenPlace(engine::GameObject& tool, const std::vector<engine::Ref<engine::Collider2D>>& targets,
                        const std::vector<bool>& done) {
  auto* drag = tool.GetComponent<DrapItem>();
  engine::GameObject* help = drag ? drag->Help1.Get() : nullptr;
  auto* hint = help ? help->GetComponent<DragHint>() : nullptr;
  if (!hint) return;
  const engine::Vec2 from = tool.Position();
  engine::GameObject* nearest = nullptr;
  float best = 0.f;
  for (std::size_t i = 0; i < targets.size(); ++i)
    if (!(i < done.size() && done[i]))
      if (auto* c = targets[i].Get()) {
        const engine::Vec2 d = c->Object().Position() - from;
        // Squared distances rank places as true ones do: from (0, 0), a place at (3, 4) gives 25
        // and beats one at (6, 0) with 36. On a tie the earlier place stays.
        const float dist = d.x * d.x + d.y * d.y;
        if (!nearest || dist < best) {
          nearest = &c->Object();
          best = dist;
        }
      }
  if (nearest) hint->target = nearest;
}

void GardenTool::OnEnable() { AimHintAtOpenPlace(Object(), Targets, IsDoneActions); }

// A missing flag counts as not done; with no places at all the answer is true.
bool GardenTool::AllDone() const {
  for (std::size_t i = 0; i < Targets.size(); ++i)
    if (!(i < IsDoneActions.size() && IsDoneActions[i])) return false;
  return true;
}

void GardenTool::PlayAudioEff() { StartLoop(Object(), audioeff); }

void GardenTool::StopAudio() { StopLoop(Object()); }

void GardenTool::BeginPlace(int i) {
  indexCurr = i;
  // i must come from OpenPlace, which keeps it inside Targets; growing the flags to that size
  // first makes the write below valid.
  if (IsDoneActions.size() < Targets.size()) IsDoneActions.resize(Targets.size(), false);
  IsDoneActions[static_cast<std::size_t>(i)] = true;
  auto* hints = GetComponent<ShowHelpMulti>();
  if (hints) hints->CloseHelps();
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(false);
  if (hints && i < static_cast<int>(hints->HelpEnds.size())) hints->HelpEnds[static_cast<std::size_t>(i)] = {};
}

void GardenTool::SetState(int state) {
  if (auto* a = GetComponent<engine::Animator>()) {
    a->SetEnabled(true);
    a->SetInteger("state", state);
  }
}

void GardenTool::WaitForNextPlace() {
  // Aimed before waking, with the finished place's flag already set, so the hand does not point
  // back at it.
  AimHintAtOpenPlace(Object(), Targets, IsDoneActions);
  if (auto* a = GetComponent<ActiveToPlay>()) a->Active();
}

void GardenTool::EndPlace() {
  StopAudio();
  SetState(1);
  Celebrate();
  if (AllDone()) Leave();
  else WaitForNextPlace();
}

void GardenTool::Leave() {
  if (auto* m = manager.Get()) m->ShowItem();
  GetWorld().Destroy(&Object());
}

void GardenTool::Celebrate() {
  engine::GameObject* place = nullptr;
  if (indexCurr >= 0 && indexCurr < static_cast<int>(Targets.size()))
    if (auto* c = Targets[static_cast<std::size_t>(indexCurr)].Get()) place = &c->Object();
  CelebratePlace(BabyControls, soundplay.Get(), effManager.Get(), place);
}

}  // namespace game
