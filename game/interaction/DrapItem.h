#pragma once
// DrapItem: makes its object draggable by the child's finger.
// It owns the drag itself (pick-up, following, draw order, hints, shadow, drag
// effect and sound, tilt, sprite swap, closed eyes, the trip home after a
// release elsewhere); it never decides success. The level script on the same
// object does, in its trigger handler, and then lands the item: Land(where), or
// the game's names for it, StopMove (land here) and SetPosDefault_NotMoveEff /
// _MoveEff (home at once / gliding). Landing is idempotent: each call moves the
// state forward or does nothing, so a second StopMove or SetPosDefault_… is
// harmless, and the order in layer is raised exactly while the state says so
// (never by a count of calls).
//
//   state      touch area  moving  order in layer
//   Home       on          false   base
//   Held       on          true    base + layerDrapSub
//   Returning  off         false   base + layerDrapSub   (FinishBack after 1 s: Home)
//   Caught     off         false   base + layerDrapSub   (after StopMove)
//   Landing    off         false   base + layerDrapSub   (gliding home: Placed after 1 s)
//   Placed     off         false   base                  (after SetPosDefault_…)
//
// A Placed item whose touch area a script switches on again (the next step's
// ActiveToPlay.Active) is picked up like a Home one. A catch while it travels
// home ends the trip's FinishBack: a caught item never wakes by itself.
//
// A rub tool (its Help1 carries a RubHint) let go on the surface it rubs stays
// there and rubs by itself (RubDrop) instead of going home: still "dragged"
// in the table above, with its touch area on, so the child may take it again.
//
// Frame order (touch -> fixed step -> update), and why a drop lands one frame
// after the touch that brings the item there: the touch handlers run first
// (OnMouseDown picks the item up), then the fixed steps with their trigger
// contacts, then Update, where the item follows the finger. So the place the
// item takes in this frame's Update meets the target in the next frame's
// fixed step, where the level script's OnTriggerEnter2D calls StopMove; a
// release is handled in Update, after that frame's contacts, so a script that
// catches the item on its target sees it before it is sent home.
//
// MyDrag is the same item under the name level 10's free-play toys use: it
// differs only in SetPosDefault_NotMoveEff, which leaves the scale a script
// gave it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/interaction/RubDrop.h"

namespace engine {
class Animator;
class SpriteRenderer;
}

namespace game {

class DrapItem : public engine::Component {
 public:
  enum class DragType { Drag_X = 0, Drag_Y = 1, Drag_XY = 2 };
  enum class DragState { Home, Held, Returning, Caught, Landing, Placed };
  // Where a caught item ends: where it is, home at once, or gliding home.
  enum class LandAt { Here, HomeAtOnce, HomeGliding };

  DragType type = DragType::Drag_XY;
  engine::ObjectRef Help1;
  engine::ObjectRef Help2;
  engine::Vec2 positionDefaultToUse;
  int layerDrapSub = 0;
  std::vector<engine::ObjectRef> OJChild;
  engine::ObjectRef Shadow;
  bool ChangeSpriteOnMouseDown = false;
  engine::Ref<engine::SpriteRenderer> SpriteRenderChange;
  engine::Sprite Sprite_Down;
  engine::Sprite Sprite_Up;
  bool PlaySoundDrap = false;
  engine::AudioClip audio_drap;
  engine::ObjectRef effDrapping;
  bool IsCloseEyeWhenDrap = false;
  engine::Ref<engine::Animator> EyeAniamtor;
  bool IsRotateDrap = false;
  float RotateValue = 0;  // the tilt while dragged, degrees about the depth axis
  bool DisableAnimatorWhenDrap = false;
  engine::ObjectRef GrButtonSetting;
  float RotateValueDefault = 0;
  bool moving = false;

  // Ends the drag (if one is on) and puts the item where `at` says; the hand
  // Help1 goes when asked. Idempotent: Land(Here) after Land(HomeAtOnce) leaves
  // it home, a second Land(HomeGliding) does not restart the glide.
  void Land(LandAt at, bool destroyHelp1 = false);
  DragState State() const { return state; }
  void StopMove(bool destroyHelp1) { Land(LandAt::Here, destroyHelp1); }
  void SetPosDefault_NotMoveEff() { Land(LandAt::HomeAtOnce); }
  void SetPosDefault_MoveEff() { Land(LandAt::HomeGliding); }
  // Adds k to the order in layer of the item and of each OJChild (the raise
  // while dragged is not made of these calls; it cannot drift).
  void AddLayer(int k);

  // The steps of the drag, public because the game calls some by name.
  void PlayAudio();
  void BackUpSprite();
  void RestorePosition();
  void FinishBack();
  void BackupHelp();
  void BackupLayer();
  void RestorePosDefaultDone();
  void DisableAnimator();
  // True while the tool, let go on what it rubs, rubs by itself.
  bool RubbingByItself() const { return rubDrop.Rubbing(); }

  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  static void Reflect(engine::TypeBuilder<DrapItem>& t);

 protected:
  // False for MyDrag: SetPosDefault_NotMoveEff keeps the item's scale.
  bool resetScaleAtHome = true;

 private:
  void PickUp(bool retaken);
  void Follow();
  void SetEyesClosed(bool closed);
  void StopDragSound();
  void TiltTo(float degrees, float seconds);
  void SetActiveIfSet(engine::ObjectRef& object, bool on);
  void Dropped();
  void Catch();
  void PutHomeAtOnce();
  void GlideHome();
  void SetRaised(bool on);
  DragState state = DragState::Home;
  bool raised = false;  // the order in layer holds + raisedBy
  int raisedBy = 0;
  engine::TweenHandle tilt;
  engine::TweenHandle glide;
  RubDrop rubDrop;
  bool help1ShownAtPickUp = false;  // its hand showed when it was lifted: it comes back with it
};

class MyDrag : public DrapItem {
 public:
  using DragType = DrapItem::DragType;

  MyDrag() { resetScaleAtHome = false; }
  // Puts the item at its home at once (one step of SetPosDefault_NotMoveEff).
  void RestorePostionToUse();

  static void Reflect(engine::TypeBuilder<MyDrag>& t);
};

}  // namespace game
