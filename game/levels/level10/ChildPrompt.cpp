/*
 * Gives the StepPrompt on the same object the line that belongs to the active child. It runs once,
 * in Start, matching `character` and `prompts` by index.
 */
#include "game/levels/level10/ChildPrompt.h"

#include <string>

#include "engine/core/Log.h"
#include "game/levels/kit/StepPrompt.h"
#include "game/levels/level10/BathChild.h"

namespace game {

void ChildPrompt::Start() {
  auto* prompt = GetComponent<StepPrompt>();
  if (!prompt) {
    engine::Log::Error("ChildPrompt on \"" + Object().Name() + "\": no StepPrompt to give the line to");
    return;
  }
  const int i = FirstActive(character);
  // With no child on, the prompt keeps the clip it already has.
  if (i < 0) return;
  // The cast is sound because negatives have returned above. Index 2 with two prompts logs child
  // 3.
  if (static_cast<std::size_t>(i) >= prompts.size()) {
    engine::Log::Error("ChildPrompt on \"" + Object().Name() + "\": no line for child " + std::to_string(i + 1));
    return;
  }
  prompt->prompt = prompts[i];
}

void ChildPrompt::Reflect(engine::TypeBuilder<ChildPrompt>& t) {
  t.Field("character", &ChildPrompt::character);
  t.Field("prompts", &ChildPrompt::prompts);
}

}  // namespace game
