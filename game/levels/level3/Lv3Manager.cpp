/*
 * Runs the classroom scene as separate cues: the opening speech comes on at start, while the walk,
 * the folding, the second speech, the bin and the tidying each begin when their entry method is
 * called. The staggered cues are coroutines that wait between children. The progress kept between
 * calls is indexItemClean, which steps through ItemsClean until the list runs out and the level
 * ends. Empty references are skipped, so a cue carries on without the missing object.
 */
#include "game/levels/level3/Lv3Manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level3/DichuyenDenban.h"
#include "game/shell/FinishScreen.h"

namespace game {

namespace {
// Gives null both for an empty reference and for an object lacking the script, so callers need a
// single test.
DichuyenDenban* Child(const engine::ObjectRef& child) {
  auto* o = child.Get();
  return o ? o->GetComponent<DichuyenDenban>() : nullptr;
}
}  // namespace

void Lv3Manager::Start() {
  if (auto* talk = PopupMollyTalk.Get()) talk->SetActive(true);
}

void Lv3Manager::Call_NhanvatDichuyen() { StartCoroutine(Walk()); }

// Justin sets off at 0 s, Ivy at 1 s, Bella at 2 s, and Molly comes on at 3 s. The waits do not
// depend on the children being found, so a missing one leaves a gap but shifts nobody.
engine::Routine Lv3Manager::Walk() {
  if (auto* c = Child(Justin)) c->Move();
  co_await engine::Wait(1.f);
  if (auto* c = Child(Ivy)) c->Move();
  co_await engine::Wait(1.f);
  if (auto* c = Child(Bella)) c->Move();
  co_await engine::Wait(1.f);
  if (auto* molly = CharMolly.Get()) molly->SetActive(true);
}

void Lv3Manager::Call_NhanvatGapmaybay() { StartCoroutine(FoldPlanes()); }

// Counted from the call, Justin folds at 2 s, Ivy at 3 s and Bella at 4 s.
engine::Routine Lv3Manager::FoldPlanes() {
  co_await engine::Wait(2.f);
  if (auto* c = Child(Justin)) c->Gapmaybay();
  co_await engine::Wait(1.f);
  if (auto* c = Child(Ivy)) c->Gapmaybay();
  co_await engine::Wait(1.f);
  if (auto* c = Child(Bella)) c->Gapmaybay();
}

void Lv3Manager::Call_ShowPopup2() { Invoke(&Lv3Manager::ShowPopup2, 2.f); }

void Lv3Manager::ShowPopup2() {
  if (auto* talk = PopupMollyTalk2.Get()) talk->SetActive(true);
}

void Lv3Manager::ShowThungrac() {
  PlayAudioEff(audiomove, false);
  if (auto* bin = Thungrac.Get()) bin->SetActive(true);
}

// Each call wakes one plane. With three planes, calls one to three wake entries 0, 1 and 2, and
// the fourth finds the index at 3 and ends the level; an empty list ends it on the first call.
void Lv3Manager::ActiveItemClean() {
  if (indexItemClean < static_cast<int>(ItemsClean.size())) {
    if (auto* plane = ItemsClean[static_cast<std::size_t>(indexItemClean)].Get()) plane->Active();
    ++indexItemClean;
    return;
  }
  if (auto* bin = Thungrac.Get())
    if (auto* slide = bin->GetComponent<TweenManager>()) slide->MoveBackPositionDefault(true);
  FinishLevelAfter(finishsc, 1.f);
}

// Both clip and loop are set each time because they stay on the shared source from the previous
// sound.
void Lv3Manager::PlayAudioEff(const engine::AudioClip& a, bool loop) {
  auto* source = GetComponent<engine::AudioSource>();
  if (!source || a.Empty()) return;
  source->clip = a;
  source->loop = loop;
  source->Play();
}

void Lv3Manager::Reflect(engine::TypeBuilder<Lv3Manager>& t) {
  t.Field("PopupMollyTalk", &Lv3Manager::PopupMollyTalk);
  t.Field("PopupMollyTalk2", &Lv3Manager::PopupMollyTalk2);
  t.Field("Ivy", &Lv3Manager::Ivy);
  t.Field("Justin", &Lv3Manager::Justin);
  t.Field("Bella", &Lv3Manager::Bella);
  t.Field("CharMolly", &Lv3Manager::CharMolly);
  t.Field("ItemsClean", &Lv3Manager::ItemsClean);
  t.Field("Thungrac", &Lv3Manager::Thungrac);
  t.Field("finishsc", &Lv3Manager::finishsc);
  t.Field("audiomove", &Lv3Manager::audiomove);
  t.Method("Call_NhanvatDichuyen", &Lv3Manager::Call_NhanvatDichuyen);
  t.Method("Call_NhanvatGapmaybay", &Lv3Manager::Call_NhanvatGapmaybay);
  t.Method("Call_ShowPopup2", &Lv3Manager::Call_ShowPopup2);
  t.Method("ShowPopup2", &Lv3Manager::ShowPopup2);
  t.Method("ShowThungrac", &Lv3Manager::ShowThungrac);
  t.Method("ActiveItemClean", &Lv3Manager::ActiveItemClean);
}

}  // namespace game
