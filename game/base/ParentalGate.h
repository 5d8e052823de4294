#pragma once
// ParentalGate: the grown-ups' gate before everything meant for a parent.
//
// The grown-ups' gate before everything that leaves the game or asks an adult
// (store and web links, the review prompt, the settings group). Three number
// words to tap on a keypad of the digits 1 to 9, in order: a parent reads
// "four, seven, two" and taps in two seconds; a child who cannot read passes
// only by chance, one time in 729, and a wrong key ends the try. A wrong key,
// the close button or a tap beside the panel closes the gate and the child is
// back where they were; nothing else happens. Three wrong tries in a row shut
// the gate for a minute (game/base/GateLock.h): asked meanwhile, it shows a
// waiting picture and nothing else. For half a second after it closes no tap
// reaches the scene under it: a parent's quick taps meant for the keys must
// not land on what the gate covered (the terms' OK, the play button).
#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/UIText.h"

namespace game {

class ParentalGate : public engine::Component {
 public:
  engine::Ref<engine::UIText> prompt;  // "For grown-ups, tap" and the words: "four, seven, two"
  std::vector<engine::ObjectRef> marks;  // one per digit, shown as it is entered
  int codeLength = 3;
  engine::AudioClip audioKey;  // each key's click (by the sound rule)

  void Awake() override;

  // A key of the keypad (its UIButton calls it with its digit).
  void Press(int digit);
  void Cancel();

  const std::vector<int>& Code() const { return code; }

  // Shows the gate (template "shell/ParentalGate") over the current scene and
  // runs `passed` once, if and when a grown-up answers it. While a gate is
  // open, asking again does nothing; while it is shut, the waiting picture
  // (template "shell/GateWait") shows instead.
  static void Ask(std::function<void()> passed);
  // The gate on screen, if any.
  static ParentalGate* Open();

  static void Reflect(engine::TypeBuilder<ParentalGate>& t);

 private:
  void Close();

  std::function<void()> passed;
  std::vector<int> code;
  int entered = 0;
};

}  // namespace game
