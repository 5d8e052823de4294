#pragma once
// Level 5, snack time: the children's wishes, one relay with no manager.
// Each wish sits on a child (with a BabyControl, an animator, a sound source
// and the collider its gift is dropped on): it shows the thought bubble, offers
// the gift (or zooms to where it is made), receives it, lets the child drink or
// eat, celebrates (effect, the child's and charcontrol's smiles) and calls the
// next child's wish directly:
//   Bella juice -> Ivy juice -> Justin pizza -> Bella pizza -> Ivy fruit ->
//   Justin fruit -> the finish screen, 2 s after Justin's last bite.
// Animator "state" of the children: 2 drinking (Bella, Ivy) or eating pizza
// (Justin), 3 eating pizza (Bella) or a fruit (Ivy, Justin). The eating clips
// call EatBegin / PlayAudioEat…Eff at their bites and the fruit eaters'
// finishing steps at their end: without those keys the relay stops.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class CharControl;
class EffDoneAction;
class FinishScreen;

// What every wish shares; the six below differ in their gift and hand-over.
class SnackWish : public engine::Component {
 public:
  engine::ObjectRef Think;  // the thought bubble
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<CharControl> charcontrol;  // smiles with the child at every gift

 protected:
  void ShowBubble();
  // The gift arrived: the bubble goes, the child takes `pose` (and loops
  // `drink` when it is not empty).
  void Receive(int pose, const engine::AudioClip& drink);
  // The gift is finished: effect at the child, its sound stops, smiles.
  void Celebrate();
  // One bite: `clip` once on the child's own source.
  void PlayOnce(const engine::AudioClip& clip);
  // A pizza eater's bite: `pizza` shrinks by a quarter of its full size.
  static void Bite(const engine::ObjectRef& pizza);

  template <class T>
  static void ReflectWish(engine::TypeBuilder<T>& t) {
    t.Field("Think", static_cast<engine::ObjectRef T::*>(&SnackWish::Think));
    t.Field("effManager", static_cast<engine::Ref<EffDoneAction> T::*>(&SnackWish::effManager));
    t.Field("charcontrol", static_cast<engine::Ref<CharControl> T::*>(&SnackWish::charcontrol));
  }
};

class IvyDrink;
class JustinEatPizza;
class BellaThinkPizza;
class IvyEatFruit;
class JustinEatFruit;

class BellaThinkNuocTraicay : public SnackWish {
 public:
  engine::ObjectRef Zoom;  // carries ZoomLv5
  engine::AudioClip audiodrink;
  engine::ObjectRef Ivy;  // carries IvyDrink

  void ShowThink();
  void ZoomShow();
  void RunActionUongnuoc();
  void DoneActionDrink();
  static void Reflect(engine::TypeBuilder<BellaThinkNuocTraicay>& t);
};

class IvyDrink : public SnackWish {
 public:
  engine::ObjectRef MyItemNeed;  // Ivy's cup
  engine::AudioClip audiodrink;
  engine::ObjectRef Justin;  // carries JustinEatPizza

  void ShowThink();
  void ActiveDrap();
  void RunActionUongnuoc();
  void DoneActionDrink();
  static void Reflect(engine::TypeBuilder<IvyDrink>& t);
};

class JustinEatPizza : public SnackWish {
 public:
  engine::ObjectRef Zoom;
  engine::AudioClip audioeat;
  engine::ObjectRef RootPizza;  // the pizza in Justin's hands
  engine::ObjectRef Bella;      // carries BellaThinkPizza

  void ShowThink();
  void ZoomShow();
  void RunActionEat();
  void EatBegin();
  void PlayAudioEatEff();
  void JustinDoneActionEat();
  static void Reflect(engine::TypeBuilder<JustinEatPizza>& t);
};

class BellaThinkPizza : public SnackWish {
 public:
  engine::ObjectRef MyItemNeed;  // Bella's pizza
  engine::AudioClip audioeat;
  engine::ObjectRef RootPizza;
  engine::ObjectRef Ivy;  // carries IvyEatFruit

  void ShowThinkPizza();
  void ActiveDrap();
  void RunActionEat();
  void EatBegin();
  void PlayAudioEatEff();
  void BellaDoneActionEat();
  static void Reflect(engine::TypeBuilder<BellaThinkPizza>& t);
};

class IvyEatFruit : public SnackWish {
 public:
  engine::ObjectRef MyItemNeed;  // Ivy's fruit
  engine::AudioClip audioeat;
  engine::ObjectRef Justin;  // carries JustinEatFruit

  void ShowThinkFruit();
  void ActiveDrap();
  void RunActionEat();
  void PlayAudioEatEff();
  void IvyDoneActionEat();
  static void Reflect(engine::TypeBuilder<IvyEatFruit>& t);
};

class JustinEatFruit : public SnackWish {
 public:
  engine::ObjectRef MyItemNeed;  // Justin's fruit
  engine::AudioClip audioeat;
  engine::Ref<FinishScreen> Finishsc;

  void ShowThinkFruit();
  void ActiveDrap();
  void RunActionEat();
  void PlayAudioEatFruitEff();
  void JustinDoneActionEatFruit();
  static void Reflect(engine::TypeBuilder<JustinEatFruit>& t);
};

}  // namespace game
