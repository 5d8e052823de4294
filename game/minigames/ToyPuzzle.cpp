/*
 * Runs both toy puzzles on one shared base. A piece that meets its slot passes its index and the
 * slot to DoneStep, which sets a flag and, once all are set, schedules ClosePopup. The shrink then
 * ends in CloseDone, which hands over and destroys the popup. The derived classes supply only the
 * finished toy, the receiver of the hand-over and the link from piece to popup.
 */
#include "game/minigames/ToyPuzzle.h"

#include "game/characters/BabyControl.h"
#include "game/shell/SoundEffect.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/base/Guarded.h"
#include "game/characters/CharControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/NextPieceHint.h"
#include "game/minigames/DrapMienggheptranh.h"
#include "game/minigames/PopupDone.h"
#include "game/minigames/PopupPanel.h"

namespace game {

void ToyPuzzlePopup::Awake() {
  if (auto* r = root.Get()) r->SetLocalScale({0.01f, 0.01f});
}

void ToyPuzzlePopup::Start() {
  PlayPanelClip(Object(), zoomout, true);
  if (auto* r = root.Get()) GrowPanel(*r, 1.f, engine::Ease::Linear);
}

void ToyPuzzlePopup::DoneStep(int index, engine::GameObject* t) {
  SetFlag(IsDoneActions, index);
  PraisePiece(soundplay.Get(), babycontrol.Get());
  if (auto* e = effmanager.Get()) e->CreatEff(t);
  // With flags {true, false, true}, index 1 completes the set and the close follows 1 s later;
  // until then the call only celebrates.
  if (AllSet(IsDoneActions)) Invoke(&ToyPuzzlePopup::ClosePopup, 1.f);
}

void ToyPuzzlePopup::ClosePopup() {
  if (closing) return;
  closing = true;
  if (auto* toy = FinishedToy()) toy->SetActive(true);
  PlayPanelClip(Object(), zoomin, true);
  // One callback serves both paths: it runs after the shrink, or at once when there is no panel,
  // so the hand-over happens either way.
  auto done = Guarded(*this, [](ToyPuzzlePopup& self) { self.CloseDone(); });
  if (auto* r = root.Get()) ShrinkPanel(*r, {0, 0}, 1.f, std::move(done));
  else done();
}

void ToyPuzzlePopup::CloseDone() {
  if (auto* c = charcontrol.Get()) c->Smile();
  // Runs before the Destroy because the derived class still reads its own reference to the
  // receiver.
  HandOver();
  GetWorld().Destroy(&Object());
}

void PopupGhepRobot::HandOver() { TellPopupDone(Justin.Get()); }
void PopupGhepTau::HandOver() { TellPopupDone(Bella.Get()); }

void PopupGhepRobot::Reflect(engine::TypeBuilder<PopupGhepRobot>& t) {
  ReflectToyPuzzle(t);
  t.Field("RobotDone", &PopupGhepRobot::RobotDone);
  t.Field("Justin", &PopupGhepRobot::Justin);
}

void PopupGhepTau::Reflect(engine::TypeBuilder<PopupGhepTau>& t) {
  ReflectToyPuzzle(t);
  t.Field("TauDone", &PopupGhepTau::TauDone);
  t.Field("Bella", &PopupGhepTau::Bella);
}

void ToyPuzzlePiece::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Collider2D* slot = Target.Get();
  // `other` is a real collider, so passing this test also proves that `slot` is not null for the
  // lines below.
  if (&other != slot) return;
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  slot->SetEnabled(false);
  ShowSlotPicture(slot->Object());
  if (auto* p = Popup()) p->DoneStep(index, &slot->Object());
  ShowNextPieceHintBeside(Object());
  GetWorld().Destroy(&Object());
}

void MiengghepRobot::Reflect(engine::TypeBuilder<MiengghepRobot>& t) {
  // A pointer to an inherited member has the base class's type; the cast turns it into one of the
  // derived class, to match the builder's type.
  t.Field("index", static_cast<int MiengghepRobot::*>(&ToyPuzzlePiece::index));
  t.Field("Target", static_cast<engine::Ref<engine::Collider2D> MiengghepRobot::*>(&ToyPuzzlePiece::Target));
  t.Field("popupcontrol", &MiengghepRobot::popupcontrol);
}

void MiengGhepTau::Reflect(engine::TypeBuilder<MiengGhepTau>& t) {
  t.Field("index", static_cast<int MiengGhepTau::*>(&ToyPuzzlePiece::index));
  t.Field("Target", static_cast<engine::Ref<engine::Collider2D> MiengGhepTau::*>(&ToyPuzzlePiece::Target));
  t.Field("popupcontrol", &MiengGhepTau::popupcontrol);
}

}  // namespace game
