#pragma once
// Level 6, Justin's wish for a robot (on Justin, with a BabyControl and a "state" animator).
// His bubble shows and 2 s later the robot puzzle grows (the bubble stays until
// he gets the robot). The finished robot then wakes to be carried to him; he
// laughs ("state" 2) and 3 s later calms down ("state" 3) and Bella starts
// wishing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "game/minigames/PopupDone.h"

namespace game {

class JustinChoiRobot : public engine::Component, public PopupDone {
 public:
  engine::ObjectRef mythink;    // Justin's thought bubble
  engine::ObjectRef popup;      // carries PopupGhepRobot
  engine::ObjectRef RobotDone;  // carries an ActiveToPlay: the finished robot
  engine::ObjectRef Bella;      // carries BellaChoiTau

  void ShowThink();
  void ShowThinkDone();
  void DonePopup();
  void PopupFinished() override { DonePopup(); }  // its popup is done
  void Smile();
  void Next();

  static void Reflect(engine::TypeBuilder<JustinChoiRobot>& t);
};

}  // namespace game
