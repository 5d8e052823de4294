/*
 * Runs Ivy's vase wish and hands over to Justin. ShowThink leads by timer to waking the wished
 * item; the popup's end arrives through PopupFinished as Done, which leads by timer to Next and
 * Justin's own ShowThink.
 */
#include "game/levels/level6/Think.h"

#include "game/characters/BabyControl.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/level6/JustinChoiRobot.h"

namespace game {

void Think::ShowThink() {
  if (auto* bubble = mythink.Get()) bubble->SetActive(true);
  Invoke(&Think::ShowThinkDone, 2.f);
}

void Think::ShowThinkDone() {
  // The bubble is left showing here; this step just wakes the item, and does nothing if the item
  // or its ActiveToPlay is missing.
  if (auto* item = ItemActive.Get())
    if (auto* a = item->GetComponent<ActiveToPlay>()) a->Active();
}

void Think::Done() {
  if (auto* vase = VaseInRoom.Get()) vase->SetActive(true);
  if (auto* b = GetComponent<BabyControl>()) b->Smile();
  Invoke(&Think::Next, 3.f);
}

void Think::Next() {
  if (auto* justin = Justin.Get())
    if (auto* wish = justin->GetComponent<JustinChoiRobot>()) wish->ShowThink();
}

void Think::Reflect(engine::TypeBuilder<Think>& t) {
  t.Field("mythink", &Think::mythink);
  t.Field("ItemActive", &Think::ItemActive);
  t.Field("Justin", &Think::Justin);
  t.Field("VaseInRoom", &Think::VaseInRoom);
  t.Method("ShowThink", &Think::ShowThink);
  t.Method("ShowThinkDone", &Think::ShowThinkDone);
  t.Method("Done", &Think::Done);
  t.Method("Next", &Think::Next);
}

}  // namespace game
