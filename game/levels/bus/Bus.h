#pragma once
// Bus: the town map's bus, which drives from stop to stop and starts the level it is meant for.
//
// The bus of the town map: drives along its stops one 1 s leg at a time until
// it reaches a stop of the level it is meant for, then starts that level (1
// to 4) through the scene's ButtonControl. Where it last stopped, and in which
// list of stops, is stored, so the next visit puts it back there.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/PosMark.h"
#include "game/shell/ButtonControl.h"

namespace game {

class Bus : public engine::Component {
 public:
  int IndexBeginMove = 0;
  int LevelEndMove = 1;
  std::vector<PosMark> _PosMark;        // the stops, forward
  std::vector<PosMark> _PosMarkToBack;  // the stops used when driving back
  engine::Ref<engine::SpriteRenderer> myRender;
  bool IsReset = false;
  engine::Ref<ButtonControl> _ButtonControl;
  int LevelCurrent = 0;
  engine::AudioClip audioDrive;  // the engine's hum while it drives (by the sound rule)

  void Start() override;
  void MoveNext();
  void MoveBack();
  int GetLevelBusStay();
  void SavePosNext();
  void SavePosBack();
  void PlayGame();

  // Sets the level to drive to and drives there, forward or back, from the
  // stop where the bus stands. Ignored while a drive is on, or for a level
  // with no stop.
  void DriveTo(int level);
  bool Driving() const { return driving; }

  static void Reflect(engine::TypeBuilder<Bus>& t);

 private:
  void Leg(bool forward);
  const std::vector<PosMark>& StopsOf(bool forward) const { return forward ? _PosMark : _PosMarkToBack; }
  bool driving = false;
};

}  // namespace game
