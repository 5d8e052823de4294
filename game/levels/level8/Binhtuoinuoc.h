#pragma once
// Level 8's watering can.
// It waters while its trigger stays on a place that is not done, but only once
// per touch (IsTouch, set at touch-down): a can left resting over a place after
// its work does not water again until the child touches it. Watering: the can
// stands at TransformTargets[i] and pours ("state" 2); the grown tree replaces
// the sapling 1 s after the watering starts; 5.5 s after it starts the place is
// celebrated and the can glides home, awake again 1 s later. After the last
// place Bella's fruit wish begins.
#include <vector>

#include "game/levels/level8/GardenTool.h"

namespace game {

class Binhtuoinuoc : public GardenTool {
 public:
  std::vector<engine::ObjectRef> TransformTargets;
  std::vector<engine::ObjectRef> Caytruongthanh;  // the grown tree at each place
  std::vector<engine::ObjectRef> CayNon;          // the sapling at each place
  bool IsTouch = false;

  void OnMouseDown() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void ShowCaytruongthanh();
  void DoneStep();

  static void Reflect(engine::TypeBuilder<Binhtuoinuoc>& t);

 protected:
  void Leave() override;  // after the last tree: Bella's fruit wish
};

}  // namespace game
