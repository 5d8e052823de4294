#pragma once
// What the three children of the bus share (Bella, Ivy and Justin; each has its own controller on top of this).
// A wish, the arrival of what was wished for, the pose that makes the child
// tappable, and the start of a tap.
//
// The wish (ShowThink, a routine): 2 s, then the sad face (BabyControl.Sad);
// `bubbleAfterSad` s, then the thought bubble `Think`; 1 s, then the wished-for
// item is woken (ActiveToPlay.Active), so it may be dragged.
//
// Expects on the same object a BabyControl, an ActiveToPlay (made tappable at
// the end), a "state" animator for the body and a 2D collider for taps.
// The children's own body poses start at 2, so their sad pose (BabyControl's
// StateSad) must be set to a value none of them uses.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "game/characters/MouthBaby.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

class BabyControl;

class ChildWish : public engine::Component {
 public:
  engine::ObjectRef Think;   // the thought bubble showing the wish
  engine::ObjectRef myHelp;  // the tap hint on the child

  void ShowThink();
  // Tappable with its play pose: the own ActiveToPlay's StateAnimatorActive
  // becomes `PlayPose()`, then Active.
  void CallActiveToFinishPlayToy();

 protected:
  explicit ChildWish(float bubbleAfterSad) : bubbleAfterSad(bubbleAfterSad) {}

  virtual ActiveToPlay* WishedItem() const = 0;
  virtual int PlayPose() const = 0;

  BabyControl* Baby() const;
  // The child's mouth (BabyControl's mouth), when there is one.
  void SetMouth(MouthBaby::MyState state) const;
  static void SetActiveIfSet(const engine::ObjectRef& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
  }
  // The item came: the bubble goes, a smile that turns to talk, body `pose`.
  void Receive(int pose);
  // The first moves of every tap on the child: its own delayed calls
  // cancelled when `cancelCalls`, the hint and the touch area off, a smile.
  // False while the game is paused: the tap does nothing and the child stays
  // tappable.
  bool TakeTap(bool cancelCalls);

  template <class T>
  static void ReflectWish(engine::TypeBuilder<T>& t) {
    t.Field("Think", static_cast<engine::ObjectRef T::*>(&ChildWish::Think));
    t.Field("myHelp", static_cast<engine::ObjectRef T::*>(&ChildWish::myHelp));
    t.Method("ShowThink", static_cast<void (T::*)()>(&ChildWish::ShowThink));
    t.Method("CallActiveToFinishPlayToy", static_cast<void (T::*)()>(&ChildWish::CallActiveToFinishPlayToy));
  }

 private:
  engine::Routine Wish();
  float bubbleAfterSad;
};

}  // namespace game
