#pragma once
// Level 1, the cup of water (it also carries a DrapItem, a TweenManager and a box collider the slide-in switches on).
// It slides in over 1 s; a drop elsewhere returns it to where it slid to. On
// the mouth she takes it: for the 1 s of rinsing the cup is the one in her bent
// arm's hand (armHolding stands in for armResting, and the dragged cup hides at
// the place the hand holds it, so nothing floats at her mouth); then she lowers
// it, it slides back out, and 3 s later the character smiles; 2 s after that
// the scene zooms out, and 1 s later the next step wakes and the icon bar goes.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class CharControl;
class Mouth;
class EffDoneAction;
class ActiveToPlay;
class Zoom1;

class Cocnuoc : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the mouth area
  engine::Ref<CharControl> charcontrol;
  engine::Ref<Mouth> mouth;
  engine::Ref<EffDoneAction> effmanager;
  engine::AudioClip audioxucmieng;
  engine::ObjectRef Bubbleeff;
  engine::Ref<ActiveToPlay> NextItem;
  engine::Ref<Zoom1> zoom;
  engine::ObjectRef ui1;
  engine::ObjectRef armHolding;  // her arm bent up to her mouth with the cup in its hand
  engine::ObjectRef armResting;  // the arm it stands in for while she drinks
  engine::ObjectRef cupInHand;   // the middle of the cup in that hand (a child of armHolding)
  engine::Vec2 _oldPos;  // local position before the slide-in

  void OnEnable() override;
  void Start() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void MoveBack();
  void Done();
  void ZoomNho();
  void Next();

  static void Reflect(engine::TypeBuilder<Cocnuoc>& t);

 private:
  void ShowHeld(bool held);
  bool held = false;
};

}  // namespace game
