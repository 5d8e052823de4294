/*
 * Runs the children's wishes and meals as a chain of timed steps: ShowThink draws a bubble,
 * ActiveTraicay wakes the matching fruits, Eat clears the wish, and EatDone ends in PassTurn,
 * which each child's class answers differently. indexthink ties the chain together: it picks the
 * bubble, the voice and the tag, so it must not change between ShowThink and the end of Eat.
 * Bella's Next also decides when the level ends.
 */
#include "game/levels/level8/FruitEater.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/characters/MouthBaby.h"
#include "game/characters/VoiceLine.h"
#include "engine/audio/AudioSource.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level8/KeoTraicay.h"
#include "game/levels/level8/Lv8Manager.h"
#include "game/shell/SoundEffect.h"

namespace game {

// Looks the fruits up by tag at each call; an indexthink outside TagsNeed gives an empty list, so
// the callers' loops do nothing.
std::vector<engine::GameObject*> FruitEater::FruitsWished() const {
  if (indexthink < 0 || indexthink >= static_cast<int>(TagsNeed.size())) return {};
  return GetWorld().FindAllWithTag(TagsNeed[static_cast<std::size_t>(indexthink)]);
}

void FruitEater::ShowThink() {
  // The draw repeats until it lands on a kind still wished for; with none
  // left (a scene with fewer bubbles than wishes) the turn has nothing to show.
  bool any = false;
  for (const auto& t : thinks) any = any || t.Get();
  if (!any) {
    engine::Log::Error("FruitEater: " + Object().Name() + " has no fruit left to wish for");
    return;
  }
  do {
    // With 4 kinds and only bubbles 1 and 3 left, a draw of 0 or 2 is thrown away, and the two
    // remaining kinds stay equally likely.
    indexthink = engine::Random::Range(0, static_cast<int>(thinks.size()));
  } while (!thinks[static_cast<std::size_t>(indexthink)].Get());
  if (Kind() == Who::Bella) ++countthink;
  thinks[static_cast<std::size_t>(indexthink)].Get()->SetActive(true);
  if (indexthink < static_cast<int>(thinkVoices.size()))
    PlayLine(GetComponent<engine::AudioSource>(), thinkVoices[static_cast<std::size_t>(indexthink)]);
  Invoke(&FruitEater::ActiveTraicay, 1.f);
}

void FruitEater::ActiveTraicay() {
  bool hinted = false;  // one travelling hand per wish, on the first fruit that has one
  for (engine::GameObject* fruit : FruitsWished()) {
    if (auto* k = fruit->GetComponent<KeoTraicay>())
      k->SetTarget(MyMouthBox.Get(), &Object(), Kind() == Who::Bella, Kind() == Who::Justin, Kind() == Who::Ivy);
    if (auto* a = fruit->GetComponent<ActiveToPlay>()) a->Active();
    auto* drag = fruit->GetComponent<DrapItem>();
    engine::GameObject* help = drag ? drag->Help1.Get() : nullptr;
    if (!help) continue;
    // Of three fruits with hands, the first hand is aimed at the mouth and the other two are
    // switched off; the fruits themselves are all woken.
    if (hinted) {
      help->SetActive(false);
      continue;
    }
    if (auto* hint = help->GetComponent<DragHint>(); hint && MyMouthBox) hint->target = &MyMouthBox->Object();
    hinted = true;
  }
}

void FruitEater::Eat() {
  if (indexthink >= 0 && indexthink < static_cast<int>(thinks.size()))
    if (auto* bubble = thinks[static_cast<std::size_t>(indexthink)].Get()) GetWorld().Destroy(bubble);
  // indexthink still names the kind, so every fruit found with its tag is sent home, not just the
  // one eaten.
  for (engine::GameObject* fruit : FruitsWished()) {
    if (auto* drag = fruit->GetComponent<DrapItem>()) {
      // The hands stay (switched off) for the next child who wishes for this kind.
      drag->StopMove(false);
      if (auto* help = drag->Help1.Get()) help->SetActive(false);
      drag->SetPosDefault_NotMoveEff();
    }
    if (HasAnimator(*fruit)) SetAnimatorState(*fruit, 0);  // back on its branch, still
  }
  if (auto* b = GetComponent<BabyControl>()) b->Drink_Eat(audioeat);
  Invoke(&FruitEater::EatDone, 2.f);
}

void FruitEater::EatDone() {
  if (auto* b = GetComponent<BabyControl>()) {
    if (engine::Random::Range(0, 2) == 1) {
      b->Stand();
      if (auto* s = soundeateff.Get()) s->PlayAudioFinishAction();
    } else {
      b->Smile();
    }
  }
  // Outside the check above, so the turn passes even for a child without a BabyControl.
  PassTurn();
}

void BellaAntraicay::PassTurn() { Invoke(&BellaAntraicay::Next, 2.f); }

void BellaAntraicay::Next() {
  if (countthink < maxthink) {
    // With Bella's maxthink 5 and Justin's 3, her wishes 1 to 3 pass to Justin, after the 4th she
    // wishes again herself, and after the 5th she is full. Without Justin the limit is 0, so she
    // takes each turn herself.
    if (countthink > (Justin.Get() ? Justin.Get()->maxthink : 0)) ShowThink();
    else if (auto* j = Justin.Get()) j->ShowThink();
    return;
  }
  if (auto* a = GetComponent<engine::Animator>()) a->SetInteger("state", 2);
  // Full up: she cannot eat any more (round tummy, the sad mouth), and says so.
  if (auto* b = GetComponent<BabyControl>())
    if (auto* m = b->mouthCtrl.Get()) m->mstate = MouthBaby::MyState::_Buon;
  PlayLine(GetComponent<engine::AudioSource>(), audioFull);
  if (auto* m = manager.Get()) FinishLevelAfter(m->finishsc, 1.5f);
}

void BellaAntraicay::Reflect(engine::TypeBuilder<BellaAntraicay>& t) {
  ReflectEater(t);
  t.Field("Justin", &BellaAntraicay::Justin);
  t.Field("manager", &BellaAntraicay::manager);
  t.Field("audioFull", &BellaAntraicay::audioFull);
  t.Method("Next", &BellaAntraicay::Next);
}

void JustinAntraicay::PassTurn() {
  if (auto* ivy = Ivy.Get()) ivy->ShowThink();
}

void JustinAntraicay::Reflect(engine::TypeBuilder<JustinAntraicay>& t) {
  ReflectEater(t);
  t.Field("Ivy", &JustinAntraicay::Ivy);
}

void IvyAntraicay::PassTurn() {
  // ShowThink can be called directly, without Next: Bella hands the round to Justin only while
  // countthink is below maxthink.
  if (auto* bella = Bella.Get()) bella->ShowThink();
}

void IvyAntraicay::Reflect(engine::TypeBuilder<IvyAntraicay>& t) {
  ReflectEater(t);
  t.Field("Bella", &IvyAntraicay::Bella);
}

}  // namespace game
