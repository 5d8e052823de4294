#pragma once
// FullScreen: keeps a scene's view 5:3 and opens its quit dialog on the back key.
//
// On a scene's camera object (or beside it): keeps the view 5:3, and the back
// key opens and closes the scene's quit dialog, whatever the game clock says.
// An open dialog is the game's pause: clock 0, all audio paused, the banner
// hidden (with EnableBanner) and the scene's UI input receivers switched off,
// so only the dialog's own buttons answer.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace game {

class FullScreen : public engine::Component {
 public:
  engine::ObjectRef DialogQuit;  // may be empty: the back key then does nothing
  bool EnableBanner = false;

  void Start() override;
  void Update() override;
  void showQuitDialog();

  static void Reflect(engine::TypeBuilder<FullScreen>& t);

 private:
  engine::Routine ShowBannerLater();
};

}  // namespace game
