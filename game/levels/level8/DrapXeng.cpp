/*
 * Turns a blade's contact with an open hole into that hole's own digging or filling effect, with
 * the shovel hidden meanwhile. OnTriggerEnter2D marks the hole and stores its number in indexCurr;
 * the finishing step reads that number, celebrates the hole, and either wakes the shovel or brings
 * in the next tool. Digging and filling keep separate done flags: type picks the list at contact
 * and the DoneStep variant called picks it at the end, so both must mean the same kind.
 */
#include "game/levels/level8/DrapXeng.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/HintList.h"
#include "game/levels/level8/GardenTool.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/shell/SoundEffect.h"
#include "game/levels/level8/XengEff.h"

namespace game {

// Every component of the shovel hears the press, as the engine would tell
// them of a press on the shovel's own touch area (its drag, its place hints).
void DrapXeng::OnMouseDown() {
  // Parent must be an object other than the blade's own: a blade among the components called here
  // would call itself without end.
  if (engine::GameObject* shovel = Parent.Get())
    for (const auto& c : shovel->Components()) c->OnMouseDown();
}

void DrapXeng::OnMouseUp() {
  if (engine::GameObject* shovel = Parent.Get())
    for (const auto& c : shovel->Components()) c->OnMouseUp();
}

void DrapXeng::OnEnable() {
  if (auto* shovel = Parent.Get())
    AimHintAtOpenPlace(*shovel, Targets, type == TypeAction::Xucdat ? IsDoneActionsXucdat : IsDoneActionsLapdat);
}

void DrapXeng::OnTriggerEnter2D(engine::Collider2D& other) {
  const bool digs = type == TypeAction::Xucdat;
  std::vector<bool>& done = digs ? IsDoneActionsXucdat : IsDoneActionsLapdat;
  const int i = OpenPlace(Targets, done, other);
  engine::GameObject* shovel = Parent.Get();
  // The refusals come before any flag is touched, so a hole met by a gliding shovel stays open for
  // a later contact.
  if (i < 0 || !shovel) return;
  auto* drag = shovel->GetComponent<DrapItem>();
  // Only a shovel in the child's hand digs: not one gliding home over a hole.
  if (drag && !drag->moving) return;
  indexCurr = i;
  // With 3 holes and an empty list, hole 1 grows the flags to {false, false, false} and then sets
  // the middle one. Set at contact, the flag keeps a second touch from starting the same hole
  // again.
  if (done.size() < Targets.size()) done.resize(Targets.size(), false);
  done[static_cast<std::size_t>(i)] = true;
  auto* hints = shovel->GetComponent<ShowHelpMulti>();
  // The digging shovel closes its hints before it stops; the filling one after.
  if (digs && hints) hints->CloseHelps();
  if (drag) drag->StopMove(false);
  if (!digs && hints) hints->CloseHelps();
  // Emptied, not erased, so that the other holes keep their own index in HelpEnds.
  if (hints && i < static_cast<int>(hints->HelpEnds.size())) hints->HelpEnds[static_cast<std::size_t>(i)] = {};
  if (i < static_cast<int>(Xengeffs.size()))
    if (auto* dig = Xengeffs[static_cast<std::size_t>(i)].Get()) {
      dig->SetActive(true);
      if (auto* eff = dig->GetComponent<XengEff>()) digs ? eff->RunXucdat() : eff->RunLapdat();
    }
  // Sent home before it is hidden, so that it stands there when DoneStep shows it again.
  if (drag) drag->SetPosDefault_NotMoveEff();
  shovel->SetActive(false);  // the shovel is in the hole's animation now
}

void DrapXeng::DoneStep(const std::vector<bool>& done) {
  engine::GameObject* place = nullptr;
  if (indexCurr >= 0 && indexCurr < static_cast<int>(Targets.size()))
    if (auto* c = Targets[static_cast<std::size_t>(indexCurr)].Get()) place = &c->Object();
  CelebratePlace(BabyControls, soundplay.Get(), effManager.Get(), place);
  engine::GameObject* shovel = Parent.Get();
  bool all = true;
  // A hole without a flag counts as not done: 3 holes with flags {true, true} leave all false.
  for (std::size_t i = 0; i < Targets.size(); ++i) all = all && i < done.size() && done[i];
  if (all) {
    if (auto* m = manager.Get()) m->ShowItem();
    if (shovel) GetWorld().Destroy(shovel);
    return;
  }
  if (!shovel) return;
  shovel->SetActive(true);
  AimHintAtOpenPlace(*shovel, Targets, done);
  if (auto* a = shovel->GetComponent<ActiveToPlay>()) a->Active();
}

void DrapXeng::DoneStepXucdat() { DoneStep(IsDoneActionsXucdat); }
void DrapXeng::DoneStepLapdat() { DoneStep(IsDoneActionsLapdat); }

void DrapXeng::Reflect(engine::TypeBuilder<DrapXeng>& t) {
  engine::RegisterEnum<TypeAction>({{"Xucdat", TypeAction::Xucdat}, {"Lapdat", TypeAction::Lapdat}});
  t.Field("type", &DrapXeng::type);
  t.Field("Targets", &DrapXeng::Targets);
  t.Field("Xengeffs", &DrapXeng::Xengeffs);
  t.Field("Parent", &DrapXeng::Parent);
  t.Field("BabyControls", &DrapXeng::BabyControls);
  t.Field("effManager", &DrapXeng::effManager);
  t.Field("soundplay", &DrapXeng::soundplay);
  t.Field("manager", &DrapXeng::manager);
  t.Field("indexCurr", &DrapXeng::indexCurr);
  t.Field("IsDoneActionsXucdat", &DrapXeng::IsDoneActionsXucdat);
  t.Field("IsDoneActionsLapdat", &DrapXeng::IsDoneActionsLapdat);
  t.Method("DoneStepXucdat", &DrapXeng::DoneStepXucdat);
  t.Method("DoneStepLapdat", &DrapXeng::DoneStepLapdat);
}

}  // namespace game
