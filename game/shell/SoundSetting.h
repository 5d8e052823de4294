#pragma once
// SoundSetting: the sound toggle button.
//
// The sound toggle button: flips the stored "IsSound" and starts or stops the
// music of "BG"; its sprite shows the setting.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

class SoundSetting : public engine::Component {
 public:
  engine::Sprite sprite_music;
  engine::Sprite sprite_nomusic;
  engine::Ref<engine::SpriteRenderer> render;

  void Start() override;
  void Setting();

  static void Reflect(engine::TypeBuilder<SoundSetting>& t);

 private:
  void Show(const engine::Sprite& sprite);
};

}  // namespace game
