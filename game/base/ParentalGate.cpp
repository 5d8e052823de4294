/*
 * Asks for a short random code in words and runs the caller's action only after the matching
 * digits are pressed in order. Ask creates the gate and hands it the action, Awake draws the code,
 * and Press walks through it with `entered` as the position. Success, a wrong key and cancelling
 * all end in Close, which drops the action and destroys the gate.
 */
#include "game/base/ParentalGate.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"
#include "game/base/GateLock.h"
#include "game/base/ObjectParts.h"
#include "game/base/Settings.h"
#include "game/base/TouchShield.h"

namespace game {

namespace {
constexpr const char* kWords[] = {"", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
}

void ParentalGate::Awake() {
  // codeLength must not exceed the number of different digits that can be drawn, or the loop below
  // would never finish.
  code.clear();
  // Distinct digits: "two, two" is easy to misread as one word said twice.
  while (static_cast<int>(code.size()) < codeLength) {
    int d = engine::Random::Range(1, 10);
    bool seen = false;
    for (int c : code) seen = seen || c == d;
    if (!seen) code.push_back(d);
  }
  std::string words;
  for (std::size_t i = 0; i < code.size(); ++i) words += (i ? ", " : "") + std::string(kWords[code[i]]);
  if (prompt) prompt->SetText("For grown-ups, tap\n" + words);
  for (auto& mark : marks)
    if (mark) mark->SetActive(false);
}

void ParentalGate::Press(int digit) {
  // Close moves `entered` to the end of the code, so a key pressed after closing is neither judged
  // nor counted as a wrong try.
  if (entered >= static_cast<int>(code.size())) return;
  if (SoundAllowed()) PlayClipOnce(Object(), audioKey, 1.f);
  if (digit != code[static_cast<std::size_t>(entered)]) {
    engine::Log::Debug("ParentalGate: wrong key");
    GateLock::Failed();
    Close();
    return;
  }
  if (static_cast<std::size_t>(entered) < marks.size() && marks[static_cast<std::size_t>(entered)])
    marks[static_cast<std::size_t>(entered)]->SetActive(true);
  // For the code 4, 7, 2, the keys 4 and 7 raise `entered` to 1 and 2 and return here; the 2 makes
  // it 3 and goes on.
  if (++entered < static_cast<int>(code.size())) return;
  engine::Log::Debug("ParentalGate: passed");
  GateLock::Passed();
  // Taken out first because Close empties `passed`. The local copy then runs after the gate has
  // been told to go.
  auto then = std::move(passed);
  Close();
  if (then) then();
}

void ParentalGate::Cancel() { Close(); }

void ParentalGate::Close() {
  passed = {};
  entered = static_cast<int>(code.size());
  GetWorld().Destroy(&Object());
  TouchShield::Raise("shell/TouchShield");
}

ParentalGate* ParentalGate::Open() {
  // The gate stands over whatever scene shows: it is asked from places with no
  // world at hand (a more-games link, the ads manager's static calls).
  engine::World* world = engine::World::Current();
  return world ? world->FindComponentOfType<ParentalGate>() : nullptr;
}

void ParentalGate::Ask(std::function<void()> passed) {
  // The second request's action is dropped, not queued; the open gate keeps its first one.
  if (Open()) return;
  if (GateLock::Locked()) {
    TouchShield::Raise("shell/GateWait");
    return;
  }
  engine::GameObject* gate = engine::Instantiate("shell/ParentalGate");
  auto* me = gate ? gate->GetComponentInChildren<ParentalGate>() : nullptr;
  if (!me) {
    // Without its gate nothing opens: that is the safe way to fail.
    engine::Log::Error("ParentalGate: the gate template is missing; the request is refused");
    return;
  }
  me->passed = std::move(passed);
}

void ParentalGate::Reflect(engine::TypeBuilder<ParentalGate>& t) {
  t.Field("prompt", &ParentalGate::prompt);
  t.Field("marks", &ParentalGate::marks);
  t.Field("codeLength", &ParentalGate::codeLength);
  t.Field("audioKey", &ParentalGate::audioKey);
  t.Method("Press", &ParentalGate::Press);
  t.Method("Cancel", &ParentalGate::Cancel);
}

}  // namespace game
