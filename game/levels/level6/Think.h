#pragma once
// Level 6, Ivy's wish (next to her BabyControl).
// Her thought bubble shows when the level starts and 2 s later the wish in it
// wakes (the opener of the flower popup). When the vase is finished she smiles,
// the vase stands beside her in the room (VaseInRoom, hidden in the scene; the
// popup that made it is gone), and 3 s later Justin starts wishing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/minigames/PopupDone.h"

namespace game {

class Think : public engine::Component, public PopupDone {
 public:
  engine::ObjectRef mythink;     // Ivy's thought bubble
  engine::ObjectRef ItemActive;  // carries an ActiveToPlay: the wish to wake
  engine::ObjectRef Justin;      // carries JustinChoiRobot
  engine::ObjectRef VaseInRoom;  // the finished vase, shown when it is done

  void Start() override { ShowThink(); }
  void ShowThink();
  void ShowThinkDone();
  void Done();
  void PopupFinished() override { Done(); }  // its popup is done
  void Next();

  static void Reflect(engine::TypeBuilder<Think>& t);
};

}  // namespace game
