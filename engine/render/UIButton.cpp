#include "engine/render/UIButton.h"

namespace engine {

void UIButton::Click() {
  if (!interactable || !IsActiveAndEnabled()) return;
  // A handler may destroy this button or add listeners: run from a copy.
  auto calls = listeners;
  onClick.Invoke();
  for (auto& l : calls) l();
}

void UIButton::Reflect(TypeBuilder<UIButton>& t) {
  t.Field("onClick", &UIButton::onClick);
  t.Field("interactable", &UIButton::interactable);
  t.Field("pressedColor", &UIButton::pressedColor);
  t.Field("pressedScale", &UIButton::pressedScale);
  t.Method("Click", &UIButton::Click);
}

}  // namespace engine
