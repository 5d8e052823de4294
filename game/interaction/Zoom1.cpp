/*
 * Offers named framings, each pairing a zoom sound with tweens of the scene root, the character
 * figure or both. The targets are fixed local positions and scales, not steps from the present
 * ones, so repeating a call adds nothing. Root and figure are framed independently: a method that
 * names only one leaves the other where an earlier call put it.
 */
#include "game/interaction/Zoom1.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/base/Settings.h"

namespace game {

namespace {
constexpr float kFrameSeconds = 1.f;

// Position and scale run over the same second, so the two tweens read as one camera move.
void Frame(engine::GameObject& object, engine::Vec2 position, float scale) {
  engine::Tween::MoveLocal(object, position, kFrameSeconds);
  engine::Tween::Scale(object, {scale, scale}, kFrameSeconds);
}
}  // namespace

void Zoom1::PlaySound(const engine::AudioClip& clip) {
  auto* source = GetComponent<engine::AudioSource>();
  // Only the sound is given up here; callers go on to frame the view even when it is off.
  if (!source || clip.Empty() || !SoundAllowed()) return;
  // Both zoom sounds share this one source, so a new one takes over the clip of the last.
  source->clip = clip;
  source->loop = false;
  source->Play();
}

void Zoom1::FrameRoot(engine::Vec2 position, float scale) { Frame(Object(), position, scale); }

void Zoom1::FrameFigure(engine::Vec2 position, float scale) {
  // Without a figure this part is skipped, and in Thunho_Fullbody the root still moves.
  if (auto* figure = CharacterTransform.Get()) Frame(*figure, position, scale);
}

void Zoom1::Phongto_TopHead() {
  PlaySound(audio_phongto);
  FrameRoot({-0.36f, -1.12f}, 1.5f);
}

// The same zoom as Phongto_TopHead with the root 0.06 lower.
void Zoom1::Phongto_Dau() {
  PlaySound(audio_phongto);
  FrameRoot({-0.36f, -1.18f}, 1.5f);
}

// Returns the root to its origin at scale 1 but leaves the figure's framing alone.
void Zoom1::Thunho() {
  PlaySound(audio_thunho);
  FrameRoot({0, 0}, 1.f);
}

void Zoom1::Thunho_Fullbody() {
  // Its zoom-in sound is replaced at once by the zoom-out: only that one is heard.
  PlaySound(audio_thunho);
  FrameRoot({0, 0}, 1.f);
  FrameFigure({0, -1.93f}, 0.7f);
}

// Moves the figure only: a root that Phongto_Dau left at 1.5 stays at 1.5.
void Zoom1::ThunhoToanthan() {
  PlaySound(audio_thunho);
  FrameFigure({0.39f, 1.05f}, 0.43f);
}

void Zoom1::Phongto_DressAo() {
  PlaySound(audio_phongto);
  FrameFigure({0.39f, 0.67f}, 0.7f);
}

void Zoom1::Phongto_DressVay() {
  PlaySound(audio_phongto);
  FrameFigure({0.39f, 1.f}, 0.65f);
}

void Zoom1::Reflect(engine::TypeBuilder<Zoom1>& t) {
  t.Field("audio_phongto", &Zoom1::audio_phongto);
  t.Field("audio_thunho", &Zoom1::audio_thunho);
  t.Field("CharacterTransform", &Zoom1::CharacterTransform);
  t.Method("Phongto_TopHead", &Zoom1::Phongto_TopHead);
  t.Method("Phongto_Dau", &Zoom1::Phongto_Dau);
  t.Method("Thunho", &Zoom1::Thunho);
  t.Method("Thunho_Fullbody", &Zoom1::Thunho_Fullbody);
  t.Method("ThunhoToanthan", &Zoom1::ThunhoToanthan);
  t.Method("Phongto_DressAo", &Zoom1::Phongto_DressAo);
  t.Method("Phongto_DressVay", &Zoom1::Phongto_DressVay);
  t.Method("Phongto_HalfBody", &Zoom1::Phongto_HalfBody);
  t.Method("Phongto_Than", &Zoom1::Phongto_Than);
}

}  // namespace game
