#pragma once
// lv2_gr3, lv2_gr4, MoDayantoan and lv2_gr5: level 2's drive to school, the belts and the walk in.
//
// Level 2, groups 3 to 5: the drive to school (no input), the belts opened
// on arrival, and the walk into the school that ends the level. Each group
// puts the camera where it needs it when it starts.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ActiveToPlay;
class BabyControl;
class EffDoneAction;
class FinishScreen;

// Group 3: the camera pans along as the bus drives to the school (5 s);
// on arrival group 4 starts inside the bus and group 3 goes.
class lv2_gr3 : public engine::Component {
 public:
  engine::ObjectRef Camera, Bus;
  engine::ObjectRef Gr4, Gr3;
  engine::AudioClip audioBusMove;

  void Start() override;
  void CameraMove();
  void MoveBus();
  void BusMoveDone();
  static void Reflect(engine::TypeBuilder<lv2_gr3>& t);
};

// Group 4: the camera inside the bus; 2.5 s after the last belt opens,
// group 5 starts and group 4 goes.
class lv2_gr4 : public engine::Component {
 public:
  engine::ObjectRef Gr5, Cam;

  void Start() override;
  void CallNext();
  void NextGr();
  static void Reflect(engine::TypeBuilder<lv2_gr4>& t);
};

// A belt to open in group 4 (the scene calls Open on the child's tap): the
// child smiles, the next belt wakes (or the group is told it is the last),
// an effect, the open belt shows and the closed one goes.
class MoDayantoan : public engine::Component {
 public:
  engine::Ref<EffDoneAction> EffManager;
  engine::Ref<game::BabyControl> BabyControl;
  engine::Ref<ActiveToPlay> DayantoanNext;  // empty on the last belt
  engine::ObjectRef Dayantoan_Open;
  engine::Ref<game::lv2_gr4> lv2gr4;

  void Open();
  static void Reflect(engine::TypeBuilder<MoDayantoan>& t);
};

// Group 5: the bus door opens and the children get off one by one, the one
// nearest the door first: each leaves its window, stands in the doorway in
// front of the bus body, walking, and goes along the pavement to its place at
// the school at one pace (all there about 3 s after the start); the finish
// popup opens 1 s after the last one arrives.
class lv2_gr5 : public engine::Component {
 public:
  engine::ObjectRef Cam;
  engine::ObjectRef IvyInBus, BellaInBus, JustinInBus;
  engine::ObjectRef IvyInSchool, BellaInSchool, JustinInSchool;
  engine::ObjectRef Door;  // the open doorway, off until the group starts
  engine::Ref<FinishScreen> finishsc;

  void Start() override;
  void GetOff();
  static void Reflect(engine::TypeBuilder<lv2_gr5>& t);

 private:
  void Arrived();
  int gotOff = 0;
  int arrived = 0;
};

}  // namespace game
