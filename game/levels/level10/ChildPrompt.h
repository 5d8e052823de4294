#pragma once
// A step's spoken prompt that names the bathed child as the child is.
// "Dry her off!" for Bella and Ivy, "Dry him off!" for Justin. When its object
// starts (after the choice), it gives the StepPrompt on the same object the
// line of the first active entry of `character`; with no child there the prompt
// keeps the line the scene gave it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ChildPrompt : public engine::Component {
 public:
  std::vector<engine::ObjectRef> character;  // the children in the bath
  std::vector<engine::AudioClip> prompts;    // one line per child, in the same order

  void Start() override;
  static void Reflect(engine::TypeBuilder<ChildPrompt>& t);
};

}  // namespace game
