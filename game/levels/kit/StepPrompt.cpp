/*
 * Speaks a line while its object can be touched, and repeats it until a touch. Update watches for
 * the change from untouchable to touchable, then counts `untilNext` down by frame time;
 * OnMouseDown ends the wait.
 */
#include "game/levels/kit/StepPrompt.h"

#include "game/levels/kit/LevelFrame.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/base/ObjectParts.h"
#include "game/characters/VoiceLine.h"

namespace game {

bool StepPrompt::Touchable() const { return Object().ActiveInHierarchy() && ColliderEnabled(Object()); }

void StepPrompt::Update() {
  bool touchable = Touchable();
  // Only the change starts a wait. After a touch `wasTouchable` stays true, so the prompt keeps
  // quiet until the object has been untouchable for at least one Update.
  if (touchable && !wasTouchable) {
    waiting = true;
    untilNext = delay;
  }
  wasTouchable = touchable;
  if (!touchable) waiting = false;
  if (!waiting) return;
  untilNext -= GetWorld().Time().deltaTime;
  if (untilNext > 0) return;
  Speak();
  // With the defaults it speaks about 0.5 s into the wait, then near 9.5 s and 18.5 s.
  untilNext = repeatSeconds;
}

void StepPrompt::OnMouseDown() { waiting = false; }

void StepPrompt::Speak() {
  engine::GameObject* from = speaker.Get();
  if (!from)
    if (LevelFrame* frame = LevelFrame::Of(GetWorld())) from = frame->promptVoice.Get();
  if (!from) from = &Object();
  ++spoken;
  PlayLine(from->GetComponent<engine::AudioSource>(), prompt);
}

void StepPrompt::Reflect(engine::TypeBuilder<StepPrompt>& t) {
  t.Field("prompt", &StepPrompt::prompt);
  t.Field("speaker", &StepPrompt::speaker);
  t.Field("delay", &StepPrompt::delay);
  t.Field("repeatSeconds", &StepPrompt::repeatSeconds);
  t.Method("Speak", &StepPrompt::Speak);
}

}  // namespace game
