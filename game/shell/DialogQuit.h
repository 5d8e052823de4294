#pragma once
// The quit dialog.
// While it is switched on, every UI input receiver of the scene but its own is
// switched off (they come back on when it goes), so a tap lands only on its own
// buttons, which work whatever the game clock says.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Canvas.h"

namespace game {

class DialogQuit : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Canvas>> gr;  // the receivers it switched off

  void OnEnable() override;
  void OnDisable() override;
  void QuitGame();
  void ContinueGame();

  static void Reflect(engine::TypeBuilder<DialogQuit>& t);

 private:
  bool Owns(const engine::Canvas& canvas) const;
};

}  // namespace game
