#pragma once
// Catches every tap on the screen for `seconds` of real time, then goes: the scene under it sees none of them.
// Its object is a canvas above the scene's with a full-screen raycast image
// (templates "shell/TouchShield", a clear one, and "shell/GateWait", the
// grown-ups' gate's waiting picture). Real time, not the game clock: it must
// also end while the quit dialog pauses.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class TouchShield : public engine::Component {
 public:
  float seconds = 0.5f;
  // May be empty: a picture that breathes gently while the shield stands, so
  // a child sees that something is waiting.
  engine::ObjectRef picture;

  void Awake() override;
  void Update() override;

  // A copy of the template over the current scene; nullptr (and an error
  // line) when the template is missing.
  static engine::GameObject* Raise(const char* templateName);

  static void Reflect(engine::TypeBuilder<TouchShield>& t);

 private:
  double since = 0;
};

}  // namespace game
