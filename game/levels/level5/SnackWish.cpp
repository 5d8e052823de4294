/*
 * Plays the snack level as a chain of six wishes: Bella's juice, Ivy's juice, Justin's pizza,
 * Bella's pizza, Ivy's fruit, Justin's fruit, then the finish screen. Each wish shows its bubble
 * and, after a short delay, either starts a zoom or wakes the gift it needs. The delivered gift
 * calls the wish's RunAction method, which goes through Receive to remove the bubble and set the
 * pose. A closing step, reached by timer for juice and pizza and from the eating clip for fruit,
 * celebrates and starts the next wish through a reference to that child.
 */
#include "game/levels/level5/SnackWish.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/characters/CharControl.h"
#include "game/characters/MouthBaby.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/ZoomLv5.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/shell/FinishScreen.h"

namespace game {

namespace {
constexpr float kZoomAfterBubble = 1.5f;
constexpr float kGiftAfterBubble = 1.f;
constexpr float kDrinkSeconds = 4.f;
constexpr float kPizzaSeconds = 8.f;
constexpr float kFinishAfterLastFruit = 2.f;
constexpr float kBite = 0.25f;  // four bites take a whole pizza

// Gives null both for an empty reference and for an object without the component. Callers then
// skip the call, so a link missing in the scene halts the chain at that wish without an error.
template <class T>
T* On(const engine::ObjectRef& object) {
  auto* o = object.Get();
  return o ? o->GetComponent<T>() : nullptr;
}

void Wake(const engine::ObjectRef& item) {
  if (auto* a = On<ActiveToPlay>(item)) a->Active();
}
}  // namespace

void SnackWish::ShowBubble() {
  if (auto* bubble = Think.Get()) bubble->SetActive(true);
}

// The clip also picks the mode: a filled one means drinking, an empty one means eating. Each child
// gets pose 2 for the first treat and pose 3 for the second.
void SnackWish::Receive(int pose, const engine::AudioClip& drink) {
  // The bubble is destroyed, not hidden, so a wish can be shown and fulfilled only once.
  if (auto* bubble = Think.Get()) GetWorld().Destroy(bubble);
  if (auto* baby = GetComponent<BabyControl>()) {
    if (!drink.Empty())
      baby->Drink_Eat(drink);
    else {
      // Eating: a smile's pending return to rest would cut the meal short;
      // the bites play one by one from the eating clip, not as a loop.
      baby->CancelInvoke();
      if (auto* mouth = baby->mouthCtrl.Get()) mouth->mstate = MouthBaby::MyState::_AnUong;
    }
  }
  // Set even when the child has no BabyControl, since the pose belongs to the object's animator.
  SetAnimatorState(Object(), pose);
}

// Closes the pizza and fruit wishes. The source is the one PlayOnce uses, so stopping it keeps a
// bite sound from running on under the smile.
void SnackWish::Celebrate() {
  if (auto* e = effManager.Get()) e->CreatEff(&Object());
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  if (auto* baby = GetComponent<BabyControl>()) baby->Smile();
  if (auto* c = charcontrol.Get()) c->Smile();
}

void SnackWish::PlayOnce(const engine::AudioClip& clip) {
  auto* source = GetComponent<engine::AudioSource>();
  if (!source || clip.Empty()) return;
  // Volume and looping are set on every call, so a bite sounds once at full volume whatever state
  // the source was left in.
  source->clip = clip;
  source->volume = 1.f;
  source->loop = false;
  source->Play();
}

void SnackWish::Bite(const engine::ObjectRef& pizza) {
  auto* p = pizza.Get();
  if (!p) return;
  engine::Vec2 s = p->LocalScale();
  // Takes a fixed step off each axis instead of a share of what is left: 1, 0.75, 0.5, 0.25, 0.
  // The floor at 0 matters for a fifth bite, which would otherwise give -0.25 and draw the pizza
  // mirrored.
  p->SetLocalScale({std::max(0.f, s.x - kBite), std::max(0.f, s.y - kBite)});
}

// Bella's juice: the level's first wish.
void BellaThinkNuocTraicay::ShowThink() {
  ShowBubble();
  // No gift is woken from here. The zoom carries the step on, and Bella's cup wakes by its own
  // timer in DrapNuocuongForBella_Ivy::Start.
  Invoke(&BellaThinkNuocTraicay::ZoomShow, kZoomAfterBubble);
}
void BellaThinkNuocTraicay::ZoomShow() {
  if (auto* z = On<ZoomLv5>(Zoom)) z->ZoomFruit();
}
void BellaThinkNuocTraicay::RunActionUongnuoc() {
  Receive(2, audiodrink);
  // The drink ends by this timer, not by the length of the clip; a longer clip is cut off when
  // DoneActionDrink stops the source.
  Invoke(&BellaThinkNuocTraicay::DoneActionDrink, kDrinkSeconds);
}
void BellaThinkNuocTraicay::DoneActionDrink() {
  if (auto* e = effManager.Get()) e->CreatEff(&Object());
  // Ivy's bubble appears as Bella finishes, 4 s after the cup arrived. Ivy's own cup wakes one
  // second later, at about 5 s.
  if (auto* ivy = On<IvyDrink>(Ivy)) ivy->ShowThink();
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  if (auto* baby = GetComponent<BabyControl>()) baby->Smile();
  if (auto* c = charcontrol.Get()) c->Smile();
}

// Ivy's juice.
void IvyDrink::ShowThink() {
  ShowBubble();
  // The bubble leads by a second, so the child's wish is seen before the cup can be dragged.
  Invoke(&IvyDrink::ActiveDrap, kGiftAfterBubble);
}
void IvyDrink::ActiveDrap() { Wake(MyItemNeed); }
void IvyDrink::RunActionUongnuoc() {
  Receive(2, audiodrink);
  Invoke(&IvyDrink::DoneActionDrink, kDrinkSeconds);
}
void IvyDrink::DoneActionDrink() {
  if (auto* e = effManager.Get()) e->CreatEff(&Object());
  // Hands over from juice to pizza. Justin's wish opens with a zoom, so his pizza is not woken
  // directly as Ivy's cup was.
  if (auto* justin = On<JustinEatPizza>(Justin)) justin->ShowThink();
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  if (auto* baby = GetComponent<BabyControl>()) baby->Smile();
  if (auto* c = charcontrol.Get()) c->Smile();
}

// Justin's pizza.
void JustinEatPizza::ShowThink() {
  ShowBubble();
  Invoke(&JustinEatPizza::ZoomShow, kZoomAfterBubble);
}
void JustinEatPizza::ZoomShow() {
  if (auto* z = On<ZoomLv5>(Zoom)) z->ZoomPizza();
}
void JustinEatPizza::RunActionEat() {
  // The empty clip selects the eating branch of Receive; the sounds come later, one for each call
  // of PlayAudioEatEff.
  Receive(2, {});
  // The meal lasts a fixed 8 s. The bites are separate calls, so they have to fall within that
  // time to be seen before the celebration.
  Invoke(&JustinEatPizza::JustinDoneActionEat, kPizzaSeconds);
}
// Called by the name registered in Reflect, once for each bite. Four calls bring a pizza of scale
// 1 down to nothing.
void JustinEatPizza::EatBegin() { Bite(RootPizza); }
void JustinEatPizza::PlayAudioEatEff() { PlayOnce(audioeat); }
void JustinEatPizza::JustinDoneActionEat() {
  // Bella's wish starts before Justin's celebration, so her bubble goes up in the same moment as
  // his smile.
  if (auto* bella = On<BellaThinkPizza>(Bella)) bella->ShowThinkPizza();
  Celebrate();
}

// Bella's pizza.
void BellaThinkPizza::ShowThinkPizza() {
  ShowBubble();
  Invoke(&BellaThinkPizza::ActiveDrap, kGiftAfterBubble);
}
void BellaThinkPizza::ActiveDrap() { Wake(MyItemNeed); }
void BellaThinkPizza::RunActionEat() {
  Receive(3, {});
  // Same fixed length as Justin's pizza; changing kPizzaSeconds moves the end of both meals.
  Invoke(&BellaThinkPizza::BellaDoneActionEat, kPizzaSeconds);
}
void BellaThinkPizza::EatBegin() { Bite(RootPizza); }
void BellaThinkPizza::PlayAudioEatEff() { PlayOnce(audioeat); }
void BellaThinkPizza::BellaDoneActionEat() {
  if (auto* ivy = On<IvyEatFruit>(Ivy)) ivy->ShowThinkFruit();
  Celebrate();
}

// Ivy's fruit: her eating clip ends in IvyDoneActionEat.
void IvyEatFruit::ShowThinkFruit() {
  ShowBubble();
  Invoke(&IvyEatFruit::ActiveDrap, kGiftAfterBubble);
}
void IvyEatFruit::ActiveDrap() { Wake(MyItemNeed); }
// Sets no timer, unlike the pizza. If the clip no longer called IvyDoneActionEat, Justin's last
// wish would not appear.
void IvyEatFruit::RunActionEat() { Receive(3, {}); }
void IvyEatFruit::PlayAudioEatEff() { PlayOnce(audioeat); }
void IvyEatFruit::IvyDoneActionEat() {
  if (auto* justin = On<JustinEatFruit>(Justin)) justin->ShowThinkFruit();
  Celebrate();
}

// Justin's fruit: the last wish; his eating clip ends in JustinDoneActionEatFruit.
void JustinEatFruit::ShowThinkFruit() {
  ShowBubble();
  Invoke(&JustinEatFruit::ActiveDrap, kGiftAfterBubble);
}
void JustinEatFruit::ActiveDrap() { Wake(MyItemNeed); }
// As with Ivy's fruit, the clip has to report the end; the finish screen depends on that call.
void JustinEatFruit::RunActionEat() { Receive(3, {}); }
void JustinEatFruit::PlayAudioEatFruitEff() { PlayOnce(audioeat); }
void JustinEatFruit::JustinDoneActionEatFruit() {
  Celebrate();
  // The delay leaves 2 s for the effect and the smile before the level finishes. No further wish
  // is started here.
  FinishLevelAfter(Finishsc, kFinishAfterLastFruit);
}

void BellaThinkNuocTraicay::Reflect(engine::TypeBuilder<BellaThinkNuocTraicay>& t) {
  ReflectWish(t);
  t.Field("Zoom", &BellaThinkNuocTraicay::Zoom);
  t.Field("audiodrink", &BellaThinkNuocTraicay::audiodrink);
  t.Field("Ivy", &BellaThinkNuocTraicay::Ivy);
  t.Method("ShowThink", &BellaThinkNuocTraicay::ShowThink);
  t.Method("ZoomShow", &BellaThinkNuocTraicay::ZoomShow);
  t.Method("RunActionUongnuoc", &BellaThinkNuocTraicay::RunActionUongnuoc);
  t.Method("DoneActionDrink", &BellaThinkNuocTraicay::DoneActionDrink);
}

void IvyDrink::Reflect(engine::TypeBuilder<IvyDrink>& t) {
  ReflectWish(t);
  t.Field("MyItemNeed", &IvyDrink::MyItemNeed);
  t.Field("audiodrink", &IvyDrink::audiodrink);
  t.Field("Justin", &IvyDrink::Justin);
  t.Method("ShowThink", &IvyDrink::ShowThink);
  t.Method("ActiveDrap", &IvyDrink::ActiveDrap);
  t.Method("RunActionUongnuoc", &IvyDrink::RunActionUongnuoc);
  t.Method("DoneActionDrink", &IvyDrink::DoneActionDrink);
}

void JustinEatPizza::Reflect(engine::TypeBuilder<JustinEatPizza>& t) {
  ReflectWish(t);
  t.Field("Zoom", &JustinEatPizza::Zoom);
  t.Field("audioeat", &JustinEatPizza::audioeat);
  t.Field("RootPizza", &JustinEatPizza::RootPizza);
  t.Field("Bella", &JustinEatPizza::Bella);
  t.Method("ShowThink", &JustinEatPizza::ShowThink);
  t.Method("ZoomShow", &JustinEatPizza::ZoomShow);
  t.Method("RunActionEat", &JustinEatPizza::RunActionEat);
  // Only the two pizza wishes register EatBegin; the fruit wishes have sounds for their bites but
  // nothing that shrinks.
  t.Method("EatBegin", &JustinEatPizza::EatBegin);
  t.Method("PlayAudioEatEff", &JustinEatPizza::PlayAudioEatEff);
  t.Method("JustinDoneActionEat", &JustinEatPizza::JustinDoneActionEat);
}

void BellaThinkPizza::Reflect(engine::TypeBuilder<BellaThinkPizza>& t) {
  ReflectWish(t);
  t.Field("MyItemNeed", &BellaThinkPizza::MyItemNeed);
  t.Field("audioeat", &BellaThinkPizza::audioeat);
  t.Field("RootPizza", &BellaThinkPizza::RootPizza);
  t.Field("Ivy", &BellaThinkPizza::Ivy);
  t.Method("ShowThinkPizza", &BellaThinkPizza::ShowThinkPizza);
  t.Method("ActiveDrap", &BellaThinkPizza::ActiveDrap);
  t.Method("RunActionEat", &BellaThinkPizza::RunActionEat);
  t.Method("EatBegin", &BellaThinkPizza::EatBegin);
  t.Method("PlayAudioEatEff", &BellaThinkPizza::PlayAudioEatEff);
  t.Method("BellaDoneActionEat", &BellaThinkPizza::BellaDoneActionEat);
}

void IvyEatFruit::Reflect(engine::TypeBuilder<IvyEatFruit>& t) {
  ReflectWish(t);
  t.Field("MyItemNeed", &IvyEatFruit::MyItemNeed);
  t.Field("audioeat", &IvyEatFruit::audioeat);
  t.Field("Justin", &IvyEatFruit::Justin);
  t.Method("ShowThinkFruit", &IvyEatFruit::ShowThinkFruit);
  t.Method("ActiveDrap", &IvyEatFruit::ActiveDrap);
  t.Method("RunActionEat", &IvyEatFruit::RunActionEat);
  t.Method("PlayAudioEatEff", &IvyEatFruit::PlayAudioEatEff);
  // This entry is what lets the clip end the meal by name, so the string has to match the one the
  // clip uses.
  t.Method("IvyDoneActionEat", &IvyEatFruit::IvyDoneActionEat);
}

void JustinEatFruit::Reflect(engine::TypeBuilder<JustinEatFruit>& t) {
  ReflectWish(t);
  t.Field("MyItemNeed", &JustinEatFruit::MyItemNeed);
  t.Field("audioeat", &JustinEatFruit::audioeat);
  t.Field("Finishsc", &JustinEatFruit::Finishsc);
  t.Method("ShowThinkFruit", &JustinEatFruit::ShowThinkFruit);
  t.Method("ActiveDrap", &JustinEatFruit::ActiveDrap);
  t.Method("RunActionEat", &JustinEatFruit::RunActionEat);
  // The names here differ from those in JustinEatPizza, so a call by name tells Justin's two meals
  // apart.
  t.Method("PlayAudioEatFruitEff", &JustinEatFruit::PlayAudioEatFruitEff);
  t.Method("JustinDoneActionEatFruit", &JustinEatFruit::JustinDoneActionEatFruit);
}

}  // namespace game
