#pragma once
// Caynon: level 8's sapling, a garden tool that plants one at each place.
//
// Level 8's sapling: dragged onto a place, the planted sapling there
// (CaynonNew[i]) appears and the tool is home again at once; 1 s later the
// place is celebrated.
#include <vector>

#include "game/levels/level8/GardenTool.h"

namespace game {

class Caynon : public GardenTool {
 public:
  std::vector<engine::ObjectRef> CaynonNew;

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void DoneStep();

  static void Reflect(engine::TypeBuilder<Caynon>& t);
};

}  // namespace game
