/*
 * Switches the object's animator between four framing states, with a clip for each move, and wakes
 * an area's button some time after moving to it. All four zoom methods go through Move; the two
 * that go to an area also schedule the matching ActiveButton method.
 */
#include "game/interaction/ZoomLv5.h"

#include "engine/audio/AudioSource.h"
#include "game/base/ObjectParts.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

namespace {
constexpr float kButtonWakeSeconds = 2.f;

void Wake(const engine::ObjectRef& button) {
  // A button that is unset, or has no ActiveToPlay, is passed over silently.
  if (auto* b = button.Get())
    if (auto* a = b->GetComponent<ActiveToPlay>()) a->Active();
}
}  // namespace

void ZoomLv5::Move(int state, const engine::AudioClip& clip) {
  // Sound is optional: without a source or a clip the animator still changes state. Volume and
  // loop are set on each move, so settings left on the source by something else do not carry over.
  if (auto* source = GetComponent<engine::AudioSource>(); source && !clip.Empty()) {
    source->clip = clip;
    source->volume = 1.f;
    source->loop = false;
    source->Play();
  }
  SetAnimatorState(Object(), state);
}

void ZoomLv5::ZoomFruit() {
  Move(1, zoomout);
  Invoke(&ZoomLv5::ActiveButtonFruit, kButtonWakeSeconds);
}

void ZoomLv5::ZoomFruitBack() { Move(2, zoomin); }

void ZoomLv5::ZoomPizza() {
  Move(3, zoomout);
  Invoke(&ZoomLv5::ActiveButtonPizza, kButtonWakeSeconds);
}

void ZoomLv5::ZoomPizzaBack() { Move(4, zoomin); }

void ZoomLv5::ActiveButtonFruit() { Wake(BtFruit); }
void ZoomLv5::ActiveButtonPizza() { Wake(BtPizza); }

void ZoomLv5::Reflect(engine::TypeBuilder<ZoomLv5>& t) {
  t.Field("BtFruit", &ZoomLv5::BtFruit);
  t.Field("BtPizza", &ZoomLv5::BtPizza);
  t.Field("zoomout", &ZoomLv5::zoomout);
  t.Field("zoomin", &ZoomLv5::zoomin);
  t.Method("ZoomFruit", &ZoomLv5::ZoomFruit);
  t.Method("ZoomFruitBack", &ZoomLv5::ZoomFruitBack);
  t.Method("ZoomPizza", &ZoomLv5::ZoomPizza);
  t.Method("ZoomPizzaBack", &ZoomLv5::ZoomPizzaBack);
  t.Method("ActiveButtonFruit", &ZoomLv5::ActiveButtonFruit);
  t.Method("ActiveButtonPizza", &ZoomLv5::ActiveButtonPizza);
}

}  // namespace game
