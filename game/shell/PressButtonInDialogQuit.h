#pragma once
// A button of the quit dialog.
// A press sends `mess` by name to OJReceive, whatever the game clock says (the
// dialog is open while it is 0). On a touch area it answers the finger going
// down; on a UI button, its tap.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class PressButtonInDialogQuit : public engine::Component {
 public:
  std::string mess;
  engine::ObjectRef OJReceive;

  void Awake() override;
  void OnMouseDown() override;

  static void Reflect(engine::TypeBuilder<PressButtonInDialogQuit>& t);

 private:
  void Send();
};

}  // namespace game
