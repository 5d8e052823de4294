#pragma once
// Level 2, group 2: a seat belt to fasten.
// Tapped once it is woken (the touch area goes off at once, so a second tap
// does nothing; a tap while paused does nothing), its three parts click into
// place one a second (Dai1 and Dai2 at 0 degrees, Dai3 at 10), then a
// completion effect and the child's smile, and the hand-over:
//   ThatDayantoan: the next child waits (sad 4 s later unless helped) and
//     the next belt wakes, or on the last belt Ivy wishes for her doll;
//   ThatDayantoan3 (Justin's belt, fastened again after his dance): wakes
//     itself 2.5 s after it starts, and hands over to Bella.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace game {

class BabyControl;
class BellaControl;
class EffDoneAction;
class IvyControl;

class BeltToFasten : public engine::Component {
 public:
  engine::ObjectRef Dai1, Dai2, Dai3;
  engine::Ref<EffDoneAction> EffManager;
  engine::Ref<game::BabyControl> BabyControl;  // the child in this seat
  engine::ObjectRef MyHelp;
  engine::AudioClip audio_Thatday;

  void OnMouseDown() override;

 protected:
  virtual void Fastened() = 0;

  template <class T>
  static void ReflectBelt(engine::TypeBuilder<T>& t) {
    t.Field("Dai1", static_cast<engine::ObjectRef T::*>(&BeltToFasten::Dai1));
    t.Field("Dai2", static_cast<engine::ObjectRef T::*>(&BeltToFasten::Dai2));
    t.Field("Dai3", static_cast<engine::ObjectRef T::*>(&BeltToFasten::Dai3));
    t.Field("EffManager", static_cast<engine::Ref<EffDoneAction> T::*>(&BeltToFasten::EffManager));
    t.Field("BabyControl", static_cast<engine::Ref<game::BabyControl> T::*>(&BeltToFasten::BabyControl));
    t.Field("MyHelp", static_cast<engine::ObjectRef T::*>(&BeltToFasten::MyHelp));
    t.Field("audio_Thatday", static_cast<engine::AudioClip T::*>(&BeltToFasten::audio_Thatday));
  }

 private:
  engine::Routine Fasten();
  void Click(const engine::ObjectRef& part, float degrees);
};

class ThatDayantoan : public BeltToFasten {
 public:
  engine::ObjectRef BabyNext;       // the child whose belt comes next; may be empty
  engine::ObjectRef DayantoanNext;  // the next belt
  engine::Ref<game::IvyControl> IvyControl;  // asked for her doll after the last belt

  static void Reflect(engine::TypeBuilder<ThatDayantoan>& t);

 protected:
  void Fastened() override;
};

class ThatDayantoan3 : public BeltToFasten {
 public:
  engine::Ref<game::BellaControl> BellaControl;

  void Start() override;
  void CallActive();
  static void Reflect(engine::TypeBuilder<ThatDayantoan3>& t);

 protected:
  void Fastened() override;
};

}  // namespace game
