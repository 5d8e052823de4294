#pragma once
// PopupGhepRobot and PopupGhepTau: the toy room's robot and train puzzles.
//
// The toy puzzles of the toy room, a robot (PopupGhepRobot, pieces
// MiengghepRobot) and a train (PopupGhepTau, pieces MiengGhepTau): the panel
// rests at scale 0.01 and grows (1 s, linear) the first time its object is
// switched on. Each piece on its slot is celebrated by the popup; 1 s after
// the last one the finished toy appears, the panel shrinks to nothing with a
// turn, and the popup hands over to the child who wished for the toy and is
// destroyed. There is no early close: ClosePopup always ends the puzzle.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class CharControl;
class EffDoneAction;
class SoundEffect;

class ToyPuzzlePopup : public engine::Component {
 public:
  engine::ObjectRef root;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effmanager;
  engine::Ref<BabyControl> babycontrol;  // may smile at each piece
  std::vector<bool> IsDoneActions;       // one per piece, all false in the scene
  engine::AudioClip zoomout, zoomin;
  engine::Ref<CharControl> charcontrol;  // smiles once the popup has closed

  void Awake() override;
  void Start() override;
  // Marks piece `index` placed and celebrates at `t` (the slot).
  void DoneStep(int index, engine::GameObject* t);
  void ClosePopup();
  void CloseDone();

 protected:
  virtual engine::GameObject* FinishedToy() const = 0;
  virtual void HandOver() = 0;
  template <class C> static void ReflectToyPuzzle(engine::TypeBuilder<C>& t);

 private:
  bool closing = false;
};

class PopupGhepRobot : public ToyPuzzlePopup {
 public:
  engine::ObjectRef RobotDone;  // the finished robot
  engine::ObjectRef Justin;     // carries JustinChoiRobot (a PopupDone): told DonePopup
  static void Reflect(engine::TypeBuilder<PopupGhepRobot>& t);

 protected:
  engine::GameObject* FinishedToy() const override { return RobotDone.Get(); }
  void HandOver() override;
};

class PopupGhepTau : public ToyPuzzlePopup {
 public:
  engine::ObjectRef TauDone;  // the finished train
  engine::ObjectRef Bella;    // carries BellaChoiTau (a PopupDone): told Smile
  static void Reflect(engine::TypeBuilder<PopupGhepTau>& t);

 protected:
  engine::GameObject* FinishedToy() const override { return TauDone.Get(); }
  void HandOver() override;
};

// A piece of a toy puzzle (with a DrapItem and a trigger collider): on its own
// slot the drag stops, the slot shows the piece and takes no more contacts,
// the popup is told, and the piece is gone. Any other contact is ignored.
class ToyPuzzlePiece : public engine::Component {
 public:
  int index = 0;
  engine::Ref<engine::Collider2D> Target;  // the slot

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  virtual ToyPuzzlePopup* Popup() const = 0;
};

class MiengghepRobot : public ToyPuzzlePiece {
 public:
  engine::Ref<PopupGhepRobot> popupcontrol;
  static void Reflect(engine::TypeBuilder<MiengghepRobot>& t);

 protected:
  ToyPuzzlePopup* Popup() const override { return popupcontrol.Get(); }
};

class MiengGhepTau : public ToyPuzzlePiece {
 public:
  engine::Ref<PopupGhepTau> popupcontrol;
  static void Reflect(engine::TypeBuilder<MiengGhepTau>& t);

 protected:
  ToyPuzzlePopup* Popup() const override { return popupcontrol.Get(); }
};

template <class C> void ToyPuzzlePopup::ReflectToyPuzzle(engine::TypeBuilder<C>& t) {
  using P = ToyPuzzlePopup;
  t.Field("root", static_cast<engine::ObjectRef C::*>(&P::root));
  t.Field("soundplay", static_cast<engine::Ref<SoundEffect> C::*>(&P::soundplay));
  t.Field("effmanager", static_cast<engine::Ref<EffDoneAction> C::*>(&P::effmanager));
  t.Field("babycontrol", static_cast<engine::Ref<BabyControl> C::*>(&P::babycontrol));
  t.Field("IsDoneActions", static_cast<std::vector<bool> C::*>(&P::IsDoneActions));
  t.Field("zoomout", static_cast<engine::AudioClip C::*>(&P::zoomout));
  t.Field("zoomin", static_cast<engine::AudioClip C::*>(&P::zoomin));
  t.Field("charcontrol", static_cast<engine::Ref<CharControl> C::*>(&P::charcontrol));
  t.Method("ClosePopup", &P::ClosePopup);
  t.Method("CloseDone", &P::CloseDone);
}

}  // namespace game
