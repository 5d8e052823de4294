/*
 * Stamps the unscaled clock at wake and measures each frame against it, destroying the object once
 * `seconds` have passed; until then a set picture pulses. Raise hands back a copy that can end
 * itself, or null.
 */
#include "game/base/TouchShield.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/scene/Template.h"

namespace game {

void TouchShield::Awake() { since = GetWorld().Time().unscaledTime; }

void TouchShield::Update() {
  double elapsed = GetWorld().Time().unscaledTime - since;
  if (elapsed >= seconds) {
    GetWorld().Destroy(&Object());
    return;
  }
  if (engine::GameObject* p = picture.Get()) {
    // Swings between 0.94 and 1.06, about 1.26 s a breath (2π / 5), starting from 1.
    float s = 1.f + 0.06f * static_cast<float>(std::sin(elapsed * 5.0));
    p->SetLocalScale({s, s});
  }
}

engine::GameObject* TouchShield::Raise(const char* templateName) {
  engine::GameObject* shield = engine::Instantiate(templateName);
  if (!shield || !shield->GetComponent<TouchShield>()) {
    engine::Log::Error(std::string("TouchShield: template \"") + templateName + "\" is missing or has no TouchShield");
    // Without the component, nothing here would ever take this copy away.
    if (shield) shield->GetWorld().Destroy(shield);
    return nullptr;
  }
  return shield;
}

void TouchShield::Reflect(engine::TypeBuilder<TouchShield>& t) {
  t.Field("seconds", &TouchShield::seconds);
  t.Field("picture", &TouchShield::picture);
}

}  // namespace game
