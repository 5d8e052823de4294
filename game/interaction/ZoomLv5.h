#pragma once
// ZoomLv5: level 5's framing of the fruit area and the pizza area.
//
// Level 5's framing: its "state" animator brings the fruit area or the pizza
// area into view (1, 3) and back (2, 4); 2 s after a move to an area, that
// area's button wakes. Its two clips are silent with sound off, like every clip.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class ZoomLv5 : public engine::Component {
 public:
  engine::ObjectRef BtFruit;  // carries an ActiveToPlay
  engine::ObjectRef BtPizza;  // carries an ActiveToPlay
  engine::AudioClip zoomout;  // moving to an area
  engine::AudioClip zoomin;   // moving back

  void ZoomFruit();
  void ZoomFruitBack();
  void ZoomPizza();
  void ZoomPizzaBack();
  void ActiveButtonFruit();
  void ActiveButtonPizza();

  static void Reflect(engine::TypeBuilder<ZoomLv5>& t);

 private:
  void Move(int state, const engine::AudioClip& clip);
};

}  // namespace game
