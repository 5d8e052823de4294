#pragma once
// The spoken prompt of a step that waits for the child.
// A step waits while its object is on and its touch area is switched on
// (ActiveToPlay.Active does that); `delay` seconds into the wait the prompt
// plays, and again every `repeatSeconds` until the child touches the object. A
// wait that starts again (an item dropped in the wrong place comes home and is
// touchable again) prompts again. The line plays on `speaker`'s sound source
// (the character asking), else on the level frame's "PromptVoice", else on this
// object's own, under the sound rule.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class StepPrompt : public engine::Component {
 public:
  engine::AudioClip prompt;
  engine::ObjectRef speaker;
  float delay = 0.5f;
  float repeatSeconds = 9.f;

  // Plays the prompt now (also called by name, e.g. from an animation event).
  void Speak();
  // True from the start of a wait until its first prompt or a touch.
  bool Waiting() const { return waiting; }
  int TimesSpoken() const { return spoken; }

  void Update() override;
  void OnMouseDown() override;
  static void Reflect(engine::TypeBuilder<StepPrompt>& t);

 private:
  bool Touchable() const;
  bool waiting = false;
  bool wasTouchable = false;
  float untilNext = 0;
  int spoken = 0;
};

}  // namespace game
