#pragma once
// Lv8Manager: level 8's garden, its tools brought in one at a time.
//
// Level 8, the garden: the tools come onto the screen one at a time (digging
// shovel, seed bag, sapling, filling shovel, watering can, in the order of
// ItemsInScreen); each is used on every place; after the watering the three
// children eat fruit from the trees in turns, and Bella's last fruit ends the
// level. Lv8Manager shows the tools and opens the finish screen.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class FinishScreen;

class Lv8Manager : public engine::Component {
 public:
  engine::AudioClip audioshow;                  // a tool comes onto the screen
  std::vector<engine::ObjectRef> ItemsInScreen;
  engine::ObjectRef Bella;  // carries BellaAntraicay
  engine::Ref<FinishScreen> finishsc;
  int index = 0;  // the next tool to show

  void ShowItem();
  void Call_BellaThinkTraicay();

  static void Reflect(engine::TypeBuilder<Lv8Manager>& t);
};

}  // namespace game
