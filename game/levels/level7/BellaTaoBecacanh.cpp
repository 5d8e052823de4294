/*
 * Drives the aquarium level as a loop of wish, tool and action. ShowItem lays out the tools and
 * then starts ShowThink; ActiveItem wakes the wished tool, and the tool's drop calls one of the
 * RunAction methods. Cleaning, decorating and pouring end by scheduling ShowThink again, while
 * feeding ends the level. Four counters carry the progress between these calls, so the order of
 * Thinks and Items must match.
 */
#include "game/levels/level7/BellaTaoBecacanh.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/characters/VoiceLine.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level7/FishInBesinhcanh.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {

// Answers null for an index outside the list, so callers treat a finished or short list like an
// empty slot.
engine::GameObject* ObjectAt(const std::vector<engine::ObjectRef>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].Get() : nullptr;
}

void SmileOn(engine::GameObject* character) {
  if (character)
    if (auto* b = character->GetComponent<BabyControl>()) b->Smile();
}
}  // namespace

// Index 0 and index 5 give 4; index 1, for example, gives 3.
int BellaTaoBecacanh::HoldState(int index) { return index == 0 || index == 5 ? 4 : 3; }

void BellaTaoBecacanh::SetState(int state) {
  if (auto* a = GetComponent<engine::Animator>()) a->SetInteger("state", state);
}

void BellaTaoBecacanh::DestroyRunningThink() {
  // Relies on ActiveItem having advanced the counter: after the first wish indexthink is 1, so
  // Thinks[0] goes. Before that the index would be -1 and nothing happens.
  if (auto* bubble = ObjectAt(Thinks, indexthink - 1)) GetWorld().Destroy(bubble);
}

void BellaTaoBecacanh::SmileIvyOrJustin() {
  if (engine::Random::Range(0, 2) == 1) SmileOn(Ivy.Get());
  else SmileOn(Justin.Get());
}

void BellaTaoBecacanh::CelebrateAt(engine::GameObject* place) {
  if (auto* e = effManager.Get()) e->CreatEff(place);
}

void BellaTaoBecacanh::ShowItem() {
  // Ends the chain of self-calls. With three tools they appear at 0, 0.5 and 1 s, the call at 1.5
  // s finds none left, and the first wish shows at 2.5 s.
  if (indexShow >= static_cast<int>(Items.size())) {
    Invoke(&BellaTaoBecacanh::ShowThink, 1.f);
    return;
  }
  PlayLine(GetComponent<engine::AudioSource>(), audioshow);
  if (auto* tool = Items[indexShow].Get()) tool->Object().SetActive(true);
  ++indexShow;
  Invoke(&BellaTaoBecacanh::ShowItem, 0.5f);
}

void BellaTaoBecacanh::ShowThink() {
  if (auto* bubble = ObjectAt(Thinks, indexthink)) bubble->SetActive(true);
  Invoke(&BellaTaoBecacanh::ActiveItem, 1.f);
}

void BellaTaoBecacanh::ActiveItem() {
  if (indexthink < static_cast<int>(Items.size()))
    if (auto* tool = Items[indexthink].Get()) tool->Active();
  // Advances even when no tool was woken, which keeps bubble and tool indexes in step.
  ++indexthink;
}

void BellaTaoBecacanh::RunActionClean() {
  StartLoop(Object(), audioclean);
  DestroyRunningThink();
  // No timer follows: the cleaning clip itself has to call CleanDone to move the level on.
  SetState(2);
}

void BellaTaoBecacanh::TurnonCleanEff() {
  if (auto* stain = ObjectAt(Vetban, indexClean))
    if (auto* a = stain->GetComponent<engine::Animator>()) a->SetEnabled(true);
  // Counts the call even without a stain at this index, so the next call moves on to the next one.
  ++indexClean;
}

void BellaTaoBecacanh::CleanDone() {
  StopLoop(Object());
  // Goes by fixed positions and not by indexClean, so a stain whose animation was never started is
  // removed too.
  for (int i = 0; i < 3; ++i)
    if (auto* stain = ObjectAt(Vetban, i)) GetWorld().Destroy(stain);
  SmileOn(&Object());
  SmileIvyOrJustin();
  CelebrateAt(&Object());
  Invoke(&BellaTaoBecacanh::ShowThink, 2.5f);
}

void BellaTaoBecacanh::RunActionTrangtri() {
  DestroyRunningThink();
  if (auto* held = ObjectAt(ItemTrangtriInHand, indextrangtri)) held->SetActive(true);
  // The counter still names the decoration in hand; it moves on in FinishTrangtri, so pose, held
  // object and placed object share one index.
  SetState(HoldState(indextrangtri));
  Invoke(&BellaTaoBecacanh::FinishTrangtri, 1.3f);
}

void BellaTaoBecacanh::FinishTrangtri() {
  if (auto* held = ObjectAt(ItemTrangtriInHand, indextrangtri)) GetWorld().Destroy(held);
  // Fetched before the counter moves, because the effect at the end still needs this decoration.
  // With indextrangtri at 2, entry 2 is placed and the counter becomes 3.
  engine::GameObject* placed = ObjectAt(ItemTrangtriDone, indextrangtri);
  if (placed) placed->SetActive(true);
  ++indextrangtri;
  float delay = 2.5f;
  // A draw of 1 makes Bella stand with a sound and brings the next wish after 1.5 s; otherwise she
  // and one friend smile and it waits 2.5 s.
  if (engine::Random::Range(0, 2) == 1) {
    if (auto* b = GetComponent<BabyControl>()) b->Stand();
    if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
    delay = 1.5f;
  } else {
    SmileOn(&Object());
    SmileIvyOrJustin();
  }
  Invoke(&BellaTaoBecacanh::ShowThink, delay);
  CelebrateAt(placed);
}

void BellaTaoBecacanh::RunActionDoca() {
  DestroyRunningThink();
  SetState(5);
  // Pouring is timed here, unlike cleaning and feeding, whose clips report their own end.
  Invoke(&BellaTaoBecacanh::DoneActionDoca, 2.f);
}

void BellaTaoBecacanh::DoneActionDoca() {
  if (auto* bowl = BecaNone.Get()) bowl->SetActive(true);
  if (auto* fish = FishNew.Get()) fish->SetActive(true);
  SmileOn(&Object());
  SmileIvyOrJustin();
  CelebrateAt(&Object());
  Invoke(&BellaTaoBecacanh::ShowThink, 2.5f);
}

void BellaTaoBecacanh::RunActionChocaan() {
  if (auto* fish = FishNew.Get())
    if (auto* f = fish->GetComponent<FishInBesinhcanh>()) f->EnableEat = true;
  DestroyRunningThink();
  SetState(6);
}

void BellaTaoBecacanh::DoneActionChocaan() {
  SmileOn(&Object());
  SmileIvyOrJustin();
  CelebrateAt(&Object());
  // No further ShowThink is scheduled, so the wish loop stops here.
  FinishLevelAfter(finishScreen, 6.f);
}

void BellaTaoBecacanh::Reflect(engine::TypeBuilder<BellaTaoBecacanh>& t) {
  t.Field("Thinks", &BellaTaoBecacanh::Thinks);
  t.Field("Items", &BellaTaoBecacanh::Items);
  t.Field("Vetban", &BellaTaoBecacanh::Vetban);
  t.Field("soundplay", &BellaTaoBecacanh::soundplay);
  t.Field("effManager", &BellaTaoBecacanh::effManager);
  t.Field("ItemTrangtriInHand", &BellaTaoBecacanh::ItemTrangtriInHand);
  t.Field("ItemTrangtriDone", &BellaTaoBecacanh::ItemTrangtriDone);
  t.Field("Justin", &BellaTaoBecacanh::Justin);
  t.Field("Ivy", &BellaTaoBecacanh::Ivy);
  t.Field("audioclean", &BellaTaoBecacanh::audioclean);
  t.Field("audioshow", &BellaTaoBecacanh::audioshow);
  t.Field("FishNew", &BellaTaoBecacanh::FishNew);
  t.Field("BecaNone", &BellaTaoBecacanh::BecaNone);
  t.Field("finishScreen", &BellaTaoBecacanh::finishScreen);
  t.Field("indexShow", &BellaTaoBecacanh::indexShow);
  t.Field("indexthink", &BellaTaoBecacanh::indexthink);
  t.Field("indexClean", &BellaTaoBecacanh::indexClean);
  t.Field("indextrangtri", &BellaTaoBecacanh::indextrangtri);
  t.Method("ShowItem", &BellaTaoBecacanh::ShowItem);
  t.Method("ShowThink", &BellaTaoBecacanh::ShowThink);
  t.Method("ActiveItem", &BellaTaoBecacanh::ActiveItem);
  t.Method("RunActionClean", &BellaTaoBecacanh::RunActionClean);
  t.Method("TurnonCleanEff", &BellaTaoBecacanh::TurnonCleanEff);
  t.Method("CleanDone", &BellaTaoBecacanh::CleanDone);
  t.Method("RunActionTrangtri", &BellaTaoBecacanh::RunActionTrangtri);
  t.Method("FinishTrangtri", &BellaTaoBecacanh::FinishTrangtri);
  t.Method("RunActionDoca", &BellaTaoBecacanh::RunActionDoca);
  t.Method("DoneActionDoca", &BellaTaoBecacanh::DoneActionDoca);
  t.Method("RunActionChocaan", &BellaTaoBecacanh::RunActionChocaan);
  t.Method("DoneActionChocaan", &BellaTaoBecacanh::DoneActionChocaan);
}

}  // namespace game
