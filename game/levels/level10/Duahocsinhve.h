#pragma once
// Level 10, the bus home.
// Each child the scene sends (Bella first, then Ivy, then Justin, each woken by
// the one before) walks to the bus, shrinking to its seat, in 4, 3 and 5 s;
// seated, it celebrates and wakes the next. 1 s after Justin sits, the bus
// drives 5 units away in 5 s, and the finish popup opens 2.8 s into the drive.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect;
class EffDoneAction;
class FinishScreen;

class Duahocsinhve : public engine::Component {
 public:
  engine::ObjectRef Bus;  // "state" 1 drives
  engine::ObjectRef Ivy, Bella, Justin;                  // on the pavement
  engine::ObjectRef IvyInBus, BellaInBus, JustinInBus;   // seated
  engine::AudioClip audioBusMove;  // looped
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<FinishScreen> finishsc;
  int walkState = -1;  // the children's animator "state" on the way; -1 leaves it

  void SelectBella() { Board(Bella, BellaInBus, 4.f, &Duahocsinhve::BellaMoveDone); }
  void SelectIvy() { Board(Ivy, IvyInBus, 3.f, &Duahocsinhve::IvyMoveDone); }
  void SelectJustin() { Board(Justin, JustinInBus, 5.f, &Duahocsinhve::JustinMoveDone); }
  void BellaMoveDone();
  void IvyMoveDone();
  void JustinMoveDone();
  void MoveBusNext();

  static void Reflect(engine::TypeBuilder<Duahocsinhve>& t);

 private:
  void Board(const engine::ObjectRef& child, const engine::ObjectRef& seat, float seconds,
             void (Duahocsinhve::*done)());
  // The last seat's praise is spoken: the bus then drives off to the finish.
  void Seat(const engine::ObjectRef& child, const engine::ObjectRef& seat, bool last = false);
};

}  // namespace game
