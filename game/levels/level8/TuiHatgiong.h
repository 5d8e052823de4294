#pragma once
// TuiHatgiong: level 8's seed bag, a garden tool that pours seeds at each place.
//
// Level 8's seed bag: dragged onto a place, it stands at that place's
// TransformTargets entry and pours (animator "state" 2) for 3 s, then goes home
// upright ("state" 1), leaving the seeds it poured lying in that place's hole
// (SeedsInHoles[i], a drawing inside the hole that goes with it when the hole
// is filled). Its first child's sprite is the bag's picture, lifted to the
// "Item" layer while a finger holds the bag.
#include <vector>

#include "game/levels/level8/GardenTool.h"

namespace game {

class TuiHatgiong : public GardenTool {
 public:
  std::vector<engine::ObjectRef> TransformTargets;
  std::vector<engine::ObjectRef> SeedsInHoles;  // parallel to Targets, hidden in the scene

  void OnMouseDown() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void DoneStep();

  static void Reflect(engine::TypeBuilder<TuiHatgiong>& t);

 private:
  void SetPictureLayer(const char* layer);
};

}  // namespace game
