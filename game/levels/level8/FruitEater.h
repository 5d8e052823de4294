#pragma once
// Level 8's fruit turns.
// Each child (Bella, Justin, Ivy) wishes for a fruit kind drawn at random among
// the thought bubbles still there (an eaten kind's bubble is destroyed, so a
// kind never comes back for that child); 1 s later every fruit with that kind's
// tag wakes, aimed at this child's mouth. Eating takes 2 s; then the turn
// passes: Bella -> Justin (while her wishes are at most Justin's maxthink, else
// Bella again) -> Ivy -> Bella. When Bella's wishes reach her maxthink she is
// full (animator "state" 2, sad mouth) and the level finishes 1.5 s later. Each
// child carries a BabyControl and an animator.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Lv8Manager;
class SoundEffect;

class FruitEater : public engine::Component {
 public:
  std::vector<engine::ObjectRef> thinks;          // one bubble per fruit kind, hidden
  std::vector<std::string> TagsNeed;              // the kinds' tags, parallel to thinks
  std::vector<engine::AudioClip> thinkVoices;     // the spoken wish, parallel to thinks
  engine::Ref<engine::Collider2D> MyMouthBox;
  engine::AudioClip audioeat;
  int maxthink = 0;
  engine::Ref<SoundEffect> soundeateff;
  int indexthink = 0;
  int countthink = 0;  // Bella: wishes so far

  void ShowThink();
  void ActiveTraicay();
  void Eat();
  void EatDone();

 protected:
  enum class Who { Bella, Justin, Ivy };
  virtual Who Kind() const = 0;
  virtual void PassTurn() = 0;
  template <class T>
  static void ReflectEater(engine::TypeBuilder<T>& t) {
    t.Field("thinks", static_cast<decltype(thinks) T::*>(&FruitEater::thinks));
    t.Field("TagsNeed", static_cast<decltype(TagsNeed) T::*>(&FruitEater::TagsNeed));
    t.Field("thinkVoices", static_cast<decltype(thinkVoices) T::*>(&FruitEater::thinkVoices));
    t.Field("MyMouthBox", static_cast<decltype(MyMouthBox) T::*>(&FruitEater::MyMouthBox));
    t.Field("audioeat", static_cast<decltype(audioeat) T::*>(&FruitEater::audioeat));
    t.Field("maxthink", static_cast<int T::*>(&FruitEater::maxthink));
    t.Field("soundeateff", static_cast<decltype(soundeateff) T::*>(&FruitEater::soundeateff));
    t.Field("indexthink", static_cast<int T::*>(&FruitEater::indexthink));
    t.Field("countthink", static_cast<int T::*>(&FruitEater::countthink));
    t.Method("ShowThink", static_cast<void (T::*)()>(&FruitEater::ShowThink));
    t.Method("ActiveTraicay", static_cast<void (T::*)()>(&FruitEater::ActiveTraicay));
    t.Method("Eat", static_cast<void (T::*)()>(&FruitEater::Eat));
    t.Method("EatDone", static_cast<void (T::*)()>(&FruitEater::EatDone));
  }

 private:
  std::vector<engine::GameObject*> FruitsWished() const;
};

class JustinAntraicay;
class IvyAntraicay;

class BellaAntraicay : public FruitEater {
 public:
  engine::Ref<JustinAntraicay> Justin;
  engine::Ref<Lv8Manager> manager;
  engine::AudioClip audioFull;  // said when she is full, before the finish

  void Next();
  static void Reflect(engine::TypeBuilder<BellaAntraicay>& t);

 protected:
  Who Kind() const override { return Who::Bella; }
  void PassTurn() override;
};

class JustinAntraicay : public FruitEater {
 public:
  engine::Ref<IvyAntraicay> Ivy;
  static void Reflect(engine::TypeBuilder<JustinAntraicay>& t);

 protected:
  Who Kind() const override { return Who::Justin; }
  void PassTurn() override;
};

class IvyAntraicay : public FruitEater {
 public:
  engine::Ref<BellaAntraicay> Bella;
  static void Reflect(engine::TypeBuilder<IvyAntraicay>& t);

 protected:
  Who Kind() const override { return Who::Ivy; }
  void PassTurn() override;
};

}  // namespace game
