#pragma once
// The draggable shower head (with its DrapItem, GetLocalPosToUseDrap, ActiveToPlay and a sound source).
// The water runs, seen and heard, while the child holds it, and while it rubs
// by itself after a drop on the hair. ActiveVoisen() makes it the waiting step
// where it stands.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Voisen : public engine::Component {
 public:
  engine::AudioClip audio_xanuoc;  // running water
  engine::ObjectRef effWater;      // the spray

  void ActiveVoisen();

  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  static void Reflect(engine::TypeBuilder<Voisen>& t);

 private:
  void WaterOn();
  void WaterOff();
  bool running = false;
  bool held = false;
};

}  // namespace game
