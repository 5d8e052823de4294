#pragma once
// DonHocsinh: level 2's first group, the children tapped onto the bus at the stop.
//
// Level 2, group 1: the bus comes to the stop and opens its door, Justin,
// Bella and Ivy are tapped in turn (each is woken by the one before), each
// walks to the doorway, steps in and appears in its window; the door closes
// and the bus leaves; 2.8 s after it starts off the camera moves
// inside the bus and group 2 takes over. The scene calls MoveBus when the
// group opens and SelectJustin / SelectBella / SelectIvy on the taps.
// The bus's animator "state": 1 driving, 2 standing.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect;
class EffDoneAction;

class DonHocsinh : public engine::Component {
 public:
  engine::ObjectRef Camera;
  engine::ObjectRef Bus;
  engine::ObjectRef Ivy, Bella, Justin;  // waiting at the stop
  engine::ObjectRef IvyInBus, BellaInBus, JustinInBus;  // seated, off at first
  engine::ObjectRef Gr2, Gr1;
  engine::ObjectRef Door;  // the open doorway (its lower step), off until the bus stands
  engine::AudioClip audioBusMove;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;

  void MoveBus();
  void CameraMove();
  void BusMoveDone();
  void SelectJustin();
  void SelectBella();
  void SelectIvy();
  void JustinMoveDone();
  void BellaMoveDone();
  void IvyMoveDone();
  void CloseDoor();
  void MoveBusNext();
  void MoveBusNextDone();

  static void Reflect(engine::TypeBuilder<DonHocsinh>& t);

 private:
  void Board(engine::ObjectRef& child, const engine::ObjectRef& seat, void (DonHocsinh::*done)());
  void Seated(engine::ObjectRef& child, const engine::ObjectRef& seat);
  void Drive(float toX, float seconds, bool thenStand);
};

}  // namespace game
