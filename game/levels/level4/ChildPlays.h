#pragma once
// Level 4's children at play.
// Each script sits on the child's figure at a play thing, starts the thing's
// animation ("state" 1) and the child's happy loop when the figure comes on,
// and a while later calls the next wish. Its DonePlay ends the play: the child
// stands, the thing comes to rest, the next bubble shows and the figure (which
// also carries the KeoChild member of its next move) becomes draggable.
//
//                     next call after start        DonePlay: stand after, rest state, wake after
//   Justinchoinguago  2 s  Ivy's ShowThinkXichdu    0 s, horse 2,   1 s
//   IvyChoiXichdu     2 s  Bella's ShowThinkXichdu  2 s, swing 0,   3 s
//   BellaChoiXichdu   5 s  Justin's DonePlay        0 s, swing 0,   1 s
//
// Ivy_JustinChoiBapbenh (on Ivy's seesaw figure): both children rock 4 s,
// stand, and Bella's swinging ends; its DonePlay (the castle is built) takes
// them off the seesaw.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

namespace game {

class ChildPlays : public engine::Component {
 public:
  engine::Ref<engine::Animator> Ani;  // the play thing ("NguagoAni", "XichduAni")
  engine::ObjectRef ThinkNext;        // the next bubble ("Think", "ThinkNext")
  engine::ObjectRef Next;             // the figure the next call goes to

  void Start() override;
  void DonePlay();
  void CallNext();
  void ShowThinkNext();
  void ActiveDrap();

 protected:
  struct Timing {
    float callNextAfter;
    float standAfter;
    int restState;
    float wakeAfter;
  };
  virtual Timing Times() const = 0;
  virtual void HandOver(engine::GameObject& next) = 0;

  template <class T>
  static void ReflectPlay(engine::TypeBuilder<T>& t, const char* ani, const char* think, const char* next,
                          const char* callNext) {
    using Self = ChildPlays;
    t.Field(ani, static_cast<engine::Ref<engine::Animator> T::*>(&Self::Ani));
    t.Field(think, static_cast<engine::ObjectRef T::*>(&Self::ThinkNext));
    t.Field(next, static_cast<engine::ObjectRef T::*>(&Self::Next));
    t.Method("DonePlay", static_cast<void (T::*)()>(&Self::DonePlay));
    t.Method(callNext, static_cast<void (T::*)()>(&Self::CallNext));
    t.Method("ShowThinkNext", static_cast<void (T::*)()>(&Self::ShowThinkNext));
    t.Method("ActiveDrap", static_cast<void (T::*)()>(&Self::ActiveDrap));
  }

 private:
  void SetThingState(int state);
};

class Justinchoinguago : public ChildPlays {
 public:
  static void Reflect(engine::TypeBuilder<Justinchoinguago>& t);

 protected:
  Timing Times() const override { return {2.f, 0.f, 2, 1.f}; }
  void HandOver(engine::GameObject& next) override;
};

class IvyChoiXichdu : public ChildPlays {
 public:
  static void Reflect(engine::TypeBuilder<IvyChoiXichdu>& t);

 protected:
  Timing Times() const override { return {2.f, 2.f, 0, 3.f}; }
  void HandOver(engine::GameObject& next) override;
};

class BellaChoiXichdu : public ChildPlays {
 public:
  static void Reflect(engine::TypeBuilder<BellaChoiXichdu>& t);

 protected:
  Timing Times() const override { return {5.f, 0.f, 0, 1.f}; }
  void HandOver(engine::GameObject& next) override;
};

class Ivy_JustinChoiBapbenh : public engine::Component {
 public:
  engine::Ref<engine::Animator> BapbenhAni;
  engine::ObjectRef Justin;    // Justin's seesaw figure
  engine::ObjectRef Bella;     // Bella's swing figure (carries BellaChoiXichdu)
  engine::ObjectRef JustinNew;  // the two children's figures for the castle
  engine::ObjectRef IvyNew;

  void Start() override;
  void BellaDonePlay();
  void DonePlay();
  static void Reflect(engine::TypeBuilder<Ivy_JustinChoiBapbenh>& t);
};

}  // namespace game
