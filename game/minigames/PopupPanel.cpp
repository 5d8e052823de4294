/*
 * Stateless helpers that popup mini-games call for panel clips, panel tweens, placed-piece flags
 * and praise; the flag list and any guard against closing twice belong to the calling popup.
 */
#include "game/minigames/PopupPanel.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/tween/Tween.h"
#include "game/characters/BabyControl.h"
#include "game/shell/SoundEffect.h"

namespace game {

void PlayPanelClip(engine::GameObject& popup, const engine::AudioClip& clip, bool fullVolume) {
  auto* source = popup.GetComponent<engine::AudioSource>();
  if (!source || clip.Empty()) return;
  source->clip = clip;
  source->loop = false;
  if (fullVolume) source->volume = 1;
  source->Play();
}

void GrowPanel(engine::GameObject& root, float seconds, engine::Ease ease, std::function<void()> done) {
  auto grow = engine::Tween::Scale(root, {1, 1}, seconds).SetEase(ease);
  if (done) grow.OnComplete(std::move(done));
}

void ShrinkPanel(engine::GameObject& root, engine::Vec2 scale, float seconds, std::function<void()> done) {
  // Both tweens last `seconds`, so `done` hangs on the scale tween alone and runs once.
  // SetRelative adds the 360° to the angle the panel already has.
  engine::Tween::Rotate(root, 360.f, seconds).SetEase(engine::Ease::Linear).SetRelative();
  engine::Tween::Scale(root, scale, seconds).SetEase(engine::Ease::Linear).OnComplete(std::move(done));
}

void SetFlag(std::vector<bool>& flags, int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < flags.size()) flags[static_cast<std::size_t>(index)] = true;
}

bool AllSet(const std::vector<bool>& flags) {
  for (bool f : flags)
    if (!f) return false;
  return true;
}

void PraisePiece(SoundEffect* sound, BabyControl* smiler) {
  if (engine::Random::Range(0, 2) == 1) {
    // A draw of 1 without a sound ends here: the smile belongs to a draw of 0 and does not stand
    // in for it.
    if (sound) sound->PlayAudioFinishAction();
  } else if (smiler) {
    smiler->Smile();
  }
}

}  // namespace game
