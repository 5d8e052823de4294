#include "game/interaction/DrapItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/base/SceneSounds.h"
#include "game/base/Settings.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/RubHint.h"

namespace game {

void DrapItem::SetActiveIfSet(engine::ObjectRef& object, bool on) {
  if (object) object->SetActive(on);
}

// Takes the look to return to from the scene: Sprite_Up is overwritten with the sprite shown now,
// and the present angle becomes the one every tilt goes back to.
void DrapItem::Start() {
  if (ChangeSpriteOnMouseDown && SpriteRenderChange) Sprite_Up = SpriteRenderChange->sprite;
  RotateValueDefault = Object().LocalRotation();
}

void DrapItem::OnMouseDown() {
  if (GamePaused(*this) || !ColliderEnabled(Object())) return;
  if (DisableAnimatorWhenDrap) DisableAnimator();
  if (TouchSoundPlayer* touch = TouchSoundPlayer::Find(GetWorld())) touch->PlaySoundTouch();
  SetActiveIfSet(effDrapping, true);
  if (PlaySoundDrap) PlayAudio();
  SetActiveIfSet(GrButtonSetting, false);
  if (IsCloseEyeWhenDrap) SetEyesClosed(true);
  if (ChangeSpriteOnMouseDown && SpriteRenderChange) SpriteRenderChange->sprite = Sprite_Down;
  if (IsRotateDrap) TiltTo(RotateValue, 0.3f);
  // Taken again while it rubs by itself: it is still raised from the first pick-up.
  // Its hand too was hidden by that first pick-up: whether it comes back
  // home with the item is still what that pick-up found.
  const bool retaken = rubDrop.Rubbing();
  if (retaken) rubDrop.Stop();
  // Only the front-most collider under the finger gets here, never after a UI press.
  PickUp(retaken);
}

void DrapItem::Update() {
  if (GamePaused(*this)) return;
  if (moving) Follow();
  else if (rubDrop.Rubbing()) {
    const RubDrop::Outcome rub = rubDrop.Step(Object(), GetWorld().Time().deltaTime);
    if (rub != RubDrop::Outcome::Rubbing && PlaySoundDrap) StopDragSound();
    if (rub == RubDrop::Outcome::GaveUp) RestorePosition();
  }
  // Dropped after this frame's trigger contacts, so a level script that
  // catches it on its target (trigger handlers) sees it first.
  if (TouchWentUp() && moving) {
    moving = false;
    Dropped();
  }
}

void DrapItem::Dropped() {
  engine::GameObject* help = Help1.Get();
  if (rubDrop.Begin(Object(), help ? help->GetComponent<RubHint>() : nullptr)) {
    if (PlaySoundDrap) PlayAudio();
    return;
  }
  RestorePosition();
}

void DrapItem::PickUp(bool retaken) {
  if (!retaken) help1ShownAtPickUp = Help1 && Help1->ActiveSelf();
  SetActiveIfSet(Help1, false);
  SetActiveIfSet(Help2, true);
  SetActiveIfSet(Shadow, false);
  glide.Kill();  // a script woke it while it glided home: the finger wins
  moving = true;
  state = DragState::Held;
  SetRaised(true);
}

// Drag_X and Drag_Y replace one coordinate and keep the other, so the item slides along a line; a
// type outside the three leaves it where it is.
void DrapItem::Follow() {
  engine::Vec2 point = TouchWorldPoint();
  engine::Vec2 at = Object().Position();
  switch (type) {
    case DragType::Drag_X: at.x = point.x; break;
    case DragType::Drag_Y: at.y = point.y; break;
    case DragType::Drag_XY: at = point; break;
    default: return;
  }
  Object().SetPosition(at);
}

// Undoes only the pressed look; the trip home is started by Update, which watches the touch
// itself.
void DrapItem::OnMouseUp() {
  // After StopMove the touch area is off and the pressed look stays.
  if (!ColliderEnabled(Object())) return;
  BackUpSprite();
  if (IsCloseEyeWhenDrap) SetEyesClosed(false);
  SetActiveIfSet(effDrapping, false);
  if (PlaySoundDrap) StopDragSound();
  if (IsRotateDrap) TiltTo(RotateValueDefault, 0);
  SetActiveIfSet(GrButtonSetting, true);
}

void DrapItem::RestorePosition() {
  if (IsCloseEyeWhenDrap) SetEyesClosed(false);
  SetActiveIfSet(Help2, false);
  engine::Tween::MoveLocal(Object(), positionDefaultToUse, 1.f);
  state = DragState::Returning;
  Invoke(&DrapItem::FinishBack, 1.f);
  // Not catchable while it travels home.
  SetColliderEnabled(Object(), false);
  SetActiveIfSet(GrButtonSetting, true);
}

void DrapItem::FinishBack() {
  // Caught (or put home) on the way: that landing ended this trip.
  if (state != DragState::Returning && state != DragState::Held) return;
  SetColliderEnabled(Object(), true);
  if (DisableAnimatorWhenDrap) {
    SetAnimatorEnabled(Object(), true);
    auto* active = GetComponent<ActiveToPlay>();
    SetAnimatorState(Object(), active ? active->StateAnimatorActive : 0);
  }
  if (state == DragState::Held) return;  // taken again on the way
  state = DragState::Home;
  BackupHelp();
  BackupLayer();
  BackUpSprite();
  SetActiveIfSet(GrButtonSetting, true);
}

void DrapItem::Land(LandAt at, bool destroyHelp1) {
  if (destroyHelp1 && Help1) GetWorld().Destroy(Help1.Get());
  // A placed item that a script woke again (touch area on) is at rest.
  if (state == DragState::Placed && ColliderEnabled(Object())) state = DragState::Home;
  // Any landing ends the drag first; an item at rest lands too (untouchable).
  if (state == DragState::Home || state == DragState::Held || state == DragState::Returning) Catch();
  switch (at) {
    case LandAt::Here: break;
    case LandAt::HomeAtOnce: PutHomeAtOnce(); break;
    case LandAt::HomeGliding: GlideHome(); break;
  }
}

void DrapItem::Catch() {
  rubDrop.Stop();
  if (PlaySoundDrap) StopDragSound();
  if (IsCloseEyeWhenDrap) SetEyesClosed(false);
  if (DisableAnimatorWhenDrap) DisableAnimator();
  SetActiveIfSet(effDrapping, false);
  SetColliderEnabled(Object(), false);
  moving = false;
  SetActiveIfSet(Help2, false);
  SetActiveIfSet(GrButtonSetting, true);
  state = DragState::Caught;
}

// Every step sets rather than adds, so putting a placed item home again is harmless.
void DrapItem::PutHomeAtOnce() {
  glide.Kill();
  rubDrop.Stop();
  if (IsRotateDrap) TiltTo(RotateValueDefault, 0);
  if (PlaySoundDrap) StopDragSound();
  BackUpSprite();
  Object().SetLocalPosition(positionDefaultToUse);
  SetColliderEnabled(Object(), false);
  if (resetScaleAtHome) Object().SetLocalScale({1, 1});
  SetActiveIfSet(Shadow, true);
  SetRaised(false);
  SetActiveIfSet(GrButtonSetting, true);
  state = DragState::Placed;
}

void DrapItem::GlideHome() {
  if (state == DragState::Landing || state == DragState::Placed) return;
  rubDrop.Stop();
  if (PlaySoundDrap) StopDragSound();
  if (IsRotateDrap) TiltTo(RotateValueDefault, 0);
  BackUpSprite();
  state = DragState::Landing;
  glide = engine::Tween::MoveLocal(Object(), positionDefaultToUse, 1.f).OnComplete(Guarded(*this, [](DrapItem& me) {
    if (me.state == DragState::Landing) me.RestorePosDefaultDone();
  }));
}

void DrapItem::RestorePosDefaultDone() {
  SetRaised(false);
  // Off here, where every other path switches the settings group on.
  SetActiveIfSet(GrButtonSetting, false);
  SetActiveIfSet(Shadow, true);
  state = DragState::Placed;
}

// Lowers by what it raised, so a layerDrapSub changed meanwhile cannot shift the item.
void DrapItem::SetRaised(bool on) {
  if (raised == on) return;
  raised = on;
  if (on) raisedBy = layerDrapSub;
  AddLayer(on ? raisedBy : -raisedBy);
}

// Adds to the present order instead of setting it, so the item and its OJChild sprites keep their
// order among themselves. Every raise needs exactly one equal lowering, or the sprites drift up or
// down with each drag.
void DrapItem::AddLayer(int k) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->order += k;
  for (auto& child : OJChild)
    if (child)
      if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) sprite->order += k;
}

void DrapItem::PlayAudio() {
  if (!ClipSet(audio_drap) || !SoundAllowed()) return;
  PlayClipLooped(Object(), audio_drap, 1.f);
}

void DrapItem::StopDragSound() { StopClip(Object()); }

// Does nothing unless the sprite swap is on, so all the ways home can call it freely.
void DrapItem::BackUpSprite() {
  if (ChangeSpriteOnMouseDown && SpriteRenderChange) SpriteRenderChange->sprite = Sprite_Up;
}

void DrapItem::BackupHelp() {
  SetActiveIfSet(Shadow, true);
  // Only a hand that showed when the item was lifted comes back: in a puzzle
  // that shows one hand at a time, a piece tried without its hand must not
  // bring a second hand along when it goes home.
  if (help1ShownAtPickUp) SetActiveIfSet(Help1, true);
}

void DrapItem::BackupLayer() { SetRaised(false); }

// After StopMove the animator stays off; in this class FinishBack is what switches it on again.
void DrapItem::DisableAnimator() {
  SetAnimatorEnabled(Object(), false);
  SetAnimatorState(Object(), 0);
}

void DrapItem::SetEyesClosed(bool closed) {
  if (EyeAniamtor) EyeAniamtor->SetState(closed ? 1 : 0);
}

void DrapItem::TiltTo(float degrees, float seconds) {
  // One tilt at a time: a pending 0.3 s tilt must not win over the snap back.
  tilt.Kill();
  tilt = engine::Tween::Rotate(Object(), degrees, seconds);
}

void DrapItem::Reflect(engine::TypeBuilder<DrapItem>& t) {
  t.Field("type", &DrapItem::type);
  t.Field("Help1", &DrapItem::Help1);
  t.Field("Help2", &DrapItem::Help2);
  t.Field("positionDefaultToUse", &DrapItem::positionDefaultToUse);
  t.Field("layerDrapSub", &DrapItem::layerDrapSub);
  t.Field("OJChild", &DrapItem::OJChild);
  t.Field("Shadow", &DrapItem::Shadow);
  t.Field("ChangeSpriteOnMouseDown", &DrapItem::ChangeSpriteOnMouseDown);
  t.Field("SpriteRenderChange", &DrapItem::SpriteRenderChange);
  t.Field("Sprite_Down", &DrapItem::Sprite_Down);
  t.Field("Sprite_Up", &DrapItem::Sprite_Up);
  t.Field("PlaySoundDrap", &DrapItem::PlaySoundDrap);
  t.Field("audio_drap", &DrapItem::audio_drap);
  t.Field("effDrapping", &DrapItem::effDrapping);
  t.Field("IsCloseEyeWhenDrap", &DrapItem::IsCloseEyeWhenDrap);
  t.Field("EyeAniamtor", &DrapItem::EyeAniamtor);
  t.Field("IsRotateDrap", &DrapItem::IsRotateDrap);
  t.Field("RotateValue", &DrapItem::RotateValue);
  t.Field("DisableAnimatorWhenDrap", &DrapItem::DisableAnimatorWhenDrap);
  t.Field("GrButtonSetting", &DrapItem::GrButtonSetting);
  t.Field("RotateValueDefault", &DrapItem::RotateValueDefault);
  t.Field("moving", &DrapItem::moving);
  t.Method("StopMove", &DrapItem::StopMove);
  t.Method("SetPosDefault_NotMoveEff", &DrapItem::SetPosDefault_NotMoveEff);
  t.Method("SetPosDefault_MoveEff", &DrapItem::SetPosDefault_MoveEff);
  t.Method("AddLayer", &DrapItem::AddLayer);
  t.Method("PlayAudio", &DrapItem::PlayAudio);
  t.Method("BackUpSprite", &DrapItem::BackUpSprite);
  t.Method("RestorePosition", &DrapItem::RestorePosition);
  t.Method("FinishBack", &DrapItem::FinishBack);
  t.Method("BackupHelp", &DrapItem::BackupHelp);
  t.Method("BackupLayer", &DrapItem::BackupLayer);
  t.Method("RestorePosDefaultDone", &DrapItem::RestorePosDefaultDone);
  t.Method("DisableAnimator", &DrapItem::DisableAnimator);
}

// Moves the item only: touch area, drawing order, sprite and the moving flag stay as they are, so
// during a drag the next Follow would pull it back to the finger.
void MyDrag::RestorePostionToUse() { Object().SetLocalPosition(positionDefaultToUse); }

void MyDrag::Reflect(engine::TypeBuilder<MyDrag>& t) {
  t.Base<DrapItem>();
  t.Method("RestorePostionToUse", &MyDrag::RestorePostionToUse);
}

}  // namespace game
