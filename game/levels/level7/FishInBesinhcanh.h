#pragma once
// Level 7's fish.
// FishInBesinhcanh is the fish in the tank: CheckEat (called by name from the
// scene while Bella feeds) plays its eating animation ("state" 1) for 8 s, once
// per feeding: only while EnableEat is set, which it clears. Fish has the same
// names and does nothing: a fish carrying it ignores feeding.
#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class FishInBesinhcanh : public engine::Component {
 public:
  bool EnableEat = false;  // food given and not yet eaten

  void CheckEat();
  void DF();
  static void Reflect(engine::TypeBuilder<FishInBesinhcanh>& t);
};

class Fish : public engine::Component {
 public:
  bool EnableEat = false;

  void CheckEat() {}
  static void Reflect(engine::TypeBuilder<Fish>& t);
};

}  // namespace game
