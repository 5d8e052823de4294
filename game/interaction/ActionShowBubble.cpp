/*
 * Steps through a list of bubbles with `index` as the cursor, then closes the step through Finish.
 * ShowBubble moves the cursor on at each call, while Done and Done_NoActive share Finish and
 * differ only in whether the next item is also woken. Finish does not check that all bubbles were
 * shown.
 */
#include "game/interaction/ActionShowBubble.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/RubParts.h"

namespace game {

void ActionShowBubble::ShowBubble() {
  if (index < 0 || index >= static_cast<int>(Bubbles.size())) {
    // An animation with more bubble events than bubbles: say so once, show nothing.
    if (index == static_cast<int>(Bubbles.size()))
      engine::Log::Error("ActionShowBubble on \"" + Object().Name() + "\": ShowBubble called past its " +
                         std::to_string(Bubbles.size()) + " bubbles");
    // Moving on past the end is what keeps the error to a single line: with 3 bubbles the fourth
    // call finds index 3 and logs, the fifth finds 4 and stays silent.
    ++index;
    return;
  }
  PlaySoundIfOn(Object(), audioeff, false);
  // An empty slot still plays the sound and uses up its turn, so later bubbles keep their place in
  // the animation.
  if (engine::GameObject* bubble = Bubbles[static_cast<std::size_t>(index)].Get()) bubble->SetActive(true);
  ++index;
}

void ActionShowBubble::Finish(bool wakeNext) {
  if (myItem) myItem->SetActive(true);
  if (NextItem) {
    NextItem->SetActive(true);
    // Comes after SetActive so that the item is already switched on when it is woken.
    if (wakeNext) WakeStep(NextItem);
  }
  PlayFinishSound(Object(), SoundPlay);
  if (effManager) effManager->CreatEff(effTransform.Get());
  // Kept last because the finish sound above still works through this object.
  GetWorld().Destroy(&Object());
}

void ActionShowBubble::Done() { Finish(true); }
void ActionShowBubble::Done_NoActive() { Finish(false); }

void ActionShowBubble::Reflect(engine::TypeBuilder<ActionShowBubble>& t) {
  t.Field("Bubbles", &ActionShowBubble::Bubbles);
  t.Field("audioeff", &ActionShowBubble::audioeff);
  t.Field("myItem", &ActionShowBubble::myItem);
  t.Field("SoundPlay", &ActionShowBubble::SoundPlay);
  t.Field("effManager", &ActionShowBubble::effManager);
  t.Field("effTransform", &ActionShowBubble::effTransform);
  t.Field("NextItem", &ActionShowBubble::NextItem);
  t.Field("index", &ActionShowBubble::index);
  t.Method("ShowBubble", &ActionShowBubble::ShowBubble);
  t.Method("Done", &ActionShowBubble::Done);
  t.Method("Done_NoActive", &ActionShowBubble::Done_NoActive);
}

}  // namespace game
