/*
 * Wakes whichever parts a waiting object carries and keeps its hint on screen. Active() is one
 * pass that skips an absent hint, image, sprite, collider or animator. Update() runs apart from it
 * and asks only whether Help is showing, so a hint switched on elsewhere is held in view too.
 */
#include "game/interaction/ActiveToPlay.h"

#include "engine/core/World.h"
#include "engine/render/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UIImage.h"
#include "game/base/ObjectParts.h"
#include "game/interaction/GetLocalPosToUseDrap.h"
#include "game/interaction/HintHand.h"
#include "game/interaction/HintInView.h"

namespace game {

void ActiveToPlay::Active() {
  if (GetWorld().Time().timeScale == 0) return;
  if (Help) Help->SetActive(true);
  if (IsGetLocal)
    if (auto* local = GetComponent<GetLocalPosToUseDrap>()) local->GetLocal();
  // White replaces the whole colour, so a tint set in the scene is lost along with any
  // transparency.
  if (auto* image = GetComponent<engine::UIImage>()) image->color = engine::Color::White();
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = engine::Color::White();
  if (HasCollider(Object())) SetColliderEnabled(Object(), true);
  // StateAnimatorActive counts only with ActiveAnimator set; otherwise the animator is left as it
  // was.
  if (ActiveAnimator && HasAnimator(Object())) {
    SetAnimatorEnabled(Object(), true);
    SetAnimatorState(Object(), StateAnimatorActive);
  }
}

void ActiveToPlay::Update() {
  engine::GameObject* help = Help.Get();
  // The trips keep themselves in view; a canvas hint is laid out by the UI.
  if (!help || !help->ActiveInHierarchy() || help->GetComponent<HintHand>() || help->GetComponent<engine::RectTransform>())
    return;
  KeepHintInView(*help, &Object());
}

void ActiveToPlay::Reflect(engine::TypeBuilder<ActiveToPlay>& t) {
  t.Field("Help", &ActiveToPlay::Help);
  t.Field("ActiveAnimator", &ActiveToPlay::ActiveAnimator);
  t.Field("StateAnimatorActive", &ActiveToPlay::StateAnimatorActive);
  t.Field("IsGetLocal", &ActiveToPlay::IsGetLocal);
  t.Method("Active", &ActiveToPlay::Active);
}

}  // namespace game
