#pragma once
// UIButton: a tappable UI element that runs its event list on a tap.
//
// A tappable UI element: a tap that goes down and comes up on it runs onClick
// (the scene's event list) and then the listeners code added. While held it
// shows a pressed tint (on its UIImage) and scale. Taps work whatever the game
// clock says: the pause dialog's own buttons rely on it.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Registry.h"

namespace engine {

class UIButton : public Component {
 public:
  EventList onClick;
  bool interactable = true;
  Color pressedColor{0.8f, 0.8f, 0.8f, 1};
  float pressedScale = 0.95f;

  void AddListener(std::function<void()> listener) { listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners.clear(); }
  // Runs the click as a tap would (scripted touches in tests), if interactable.
  void Click();
  bool IsPressed() const { return pressed; }
  static void Reflect(TypeBuilder<UIButton>& t);

 private:
  friend class UiLayout;
  std::vector<std::function<void()>> listeners;
  bool pressed = false;
};

}  // namespace engine
