#pragma once
// While a finger is on its object, the first child of the object named nameTarget (the hint) is shown.
// Looked up by name on each touch, so a hint object that does not exist simply
// stays hidden.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class GetHelpWithName : public engine::Component {
 public:
  std::string nameTarget;

  void FindHelp();
  void DisableHelp();
  void OnMouseDown() override;
  void OnMouseUp() override { DisableHelp(); }
  static void Reflect(engine::TypeBuilder<GetHelpWithName>& t);

 private:
  void ShowHint(bool on);
};

}  // namespace game
