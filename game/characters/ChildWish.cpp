/*
 * Holds the steps shared by children who wish for something: a timed wish, receiving the item, and
 * being tapped. Derived classes supply the item through WishedItem and the pose through PlayPose.
 */
#include "game/characters/ChildWish.h"

#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/characters/BabyControl.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

namespace {
constexpr float kSadAfter = 2.f;
constexpr float kItemAfterBubble = 1.f;
}  // namespace

BabyControl* ChildWish::Baby() const { return GetComponent<BabyControl>(); }

void ChildWish::SetMouth(MouthBaby::MyState state) const {
  if (auto* baby = Baby())
    if (auto* mouth = baby->mouthCtrl.Get()) mouth->mstate = state;
}

void ChildWish::ShowThink() { StartCoroutine(Wish()); }

// With bubbleAfterSad at 1.5, the child is sad at 2 s, the bubble shows at 3.5 s and the item
// becomes active at 4.5 s.
engine::Routine ChildWish::Wish() {
  co_await engine::Wait(kSadAfter);
  if (auto* baby = Baby()) baby->Sad();
  co_await engine::Wait(bubbleAfterSad);
  if (auto* bubble = Think.Get()) bubble->SetActive(true);
  co_await engine::Wait(kItemAfterBubble);
  if (auto* item = WishedItem()) item->Active();
}

void ChildWish::Receive(int pose) {
  if (auto* bubble = Think.Get()) GetWorld().Destroy(bubble);
  if (auto* baby = Baby()) baby->Smile_Talk();
  // Smile_Talk moves only the mouth, so the body pose is set here.
  SetAnimatorState(Object(), pose);
}

void ChildWish::CallActiveToFinishPlayToy() {
  auto* own = GetComponent<ActiveToPlay>();
  if (!own) return;
  // Set before Active() so that the activation starts with this child's pose.
  own->StateAnimatorActive = PlayPose();
  own->Active();
}

bool ChildWish::TakeTap(bool cancelCalls) {
  // A paused tap changes nothing, so the child can still be tapped afterwards.
  if (GamePaused(*this)) return false;
  if (cancelCalls) CancelInvoke();
  if (auto* help = myHelp.Get()) help->SetActive(false);
  // Turns the touch area off so that one tap is taken once.
  SetColliderEnabled(Object(), false);
  if (auto* baby = Baby()) baby->Smile();
  return true;
}

}  // namespace game
