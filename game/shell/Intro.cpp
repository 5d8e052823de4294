/*
 * Plays a scene's spoken introduction as a chain of timed steps. The character slides in, the
 * popup grows, two clips play in turn, then the popup goes, the character returns and the whole
 * object is destroyed. Each step starts the next through a tween's end or a delayed Invoke, and
 * index remembers which clip is due. Apart from the chain, Update hides the popup whenever
 * something covers the screen.
 */
#include "game/shell/Intro.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/UIImage.h"
#include "engine/tween/Tween.h"
#include "game/characters/CharControl.h"
#include "game/base/Guarded.h"
#include "game/effects/TweenManager.h"
#include "game/base/Settings.h"

namespace game {
namespace {

// A drawn UI picture over the whole of its canvas: a popup's dimmer.
bool ScreenDimmed(const engine::World& world) {
  const auto* render = world.GetSystem<engine::RenderSystem>();
  if (!render) return false;
  const engine::UiLayout& ui = render->Ui();
  for (const engine::UiNode& node : ui.Nodes()) {
    // A fully transparent picture does not count as a dimmer, but the faintest visible one does.
    if (!node.image || node.image->color.a <= 0) continue;
    const engine::Vec2 full = ui.Canvases()[static_cast<std::size_t>(node.canvas)].reference;
    const engine::Rect& r = node.rect;
    // The rectangle must reach all four edges. On a 1000 wide canvas, x = -10 with width 1020 ends
    // at 1010 and covers it; width 1000 ends at 990 and does not.
    if (r.x <= 0 && r.y <= 0 && r.x + r.w >= full.x && r.y + r.h >= full.y) return true;
  }
  return false;
}

}  // namespace

void Intro::Start() {
  if (!Character) return;
  engine::Vec2 at = Character->LocalPosition();
  // Only x changes, since the current y is passed back as the target. Without a Character, Start
  // has already returned and this chain does not begin.
  engine::Tween::MoveLocal(*Character, {1.67f, at.y}, 1.f).OnComplete(Guarded(*this, [](Intro& me) {
    me.ShowPopup();
  }));
}

void Intro::Update() {
  // This sets the popup's state every frame, so switching it on or off elsewhere does not last.
  // The test is needed because ClosePopup destroys the popup a second before this component goes.
  if (Popup) Popup->SetActive(!ScreenDimmed(GetWorld()));
}

void Intro::ShowPopup() {
  engine::Log::Debug("ShowPopup 0");
  if (Character)
    if (auto* c = Character->GetComponent<CharControl>()) c->Speak();
  PlayAudio(audiopopup_phongto);
  if (Popup)
    engine::Tween::Scale(*Popup, {1.25f, 1.12f}, 1.f)
        .SetEase(engine::Ease::Linear)
        .OnComplete(Guarded(*this, [](Intro& me) { me.PlayAudioPopup(); }));
  engine::Log::Debug("ShowPopup 2");
}

void Intro::PlayAudioPopup() {
  // Counts the calls and relies on index starting at 0. With clips of 4 and 6 seconds, the second
  // starts 4 seconds after the first and ClosePopup follows 7 seconds later. Further calls do
  // nothing.
  ++index;
  if (index == 1) {
    PlayAudio(AudioIntro1);
    // The delay comes from the clip's length, not from playback, so the steps keep their timing
    // with the sound off.
    Invoke(&Intro::PlayAudioPopup, std::max(0.f, AudioIntro1.Length()));
  } else if (index == 2) {
    PlayAudio(AudioIntro2);
    Invoke(&Intro::ClosePopup, std::max(0.f, AudioIntro2.Length()) + 1.f);
  }
}

void Intro::ClosePopup() {
  if (Character) {
    if (auto* c = Character->GetComponent<CharControl>()) c->Stand();
  }
  PlayAudio(audiopopup_phongto);
  if (Popup) GetWorld().Destroy(Popup.Get());
  if (Character)
    if (auto* slide = Character->GetComponent<TweenManager>()) slide->MoveBackPositionDefault(true);
  Invoke(&Intro::DestroyIntro, 1.f);
}

void Intro::DestroyIntro() { GetWorld().Destroy(&Object()); }

// One AudioSource serves all the clips, so each new clip replaces the one before it.
void Intro::PlayAudio(const engine::AudioClip& clip) {
  if (!SoundAllowed() || clip.Empty()) return;
  auto* source = GetComponent<engine::AudioSource>();
  if (!source) return;
  source->clip = clip;
  source->loop = false;
  source->Play();
}

void Intro::Reflect(engine::TypeBuilder<Intro>& t) {
  t.Field("Character", &Intro::Character);
  t.Field("Popup", &Intro::Popup);
  t.Field("AudioIntro1", &Intro::AudioIntro1);
  t.Field("AudioIntro2", &Intro::AudioIntro2);
  t.Field("audiopopup_phongto", &Intro::audiopopup_phongto);
  t.Field("index", &Intro::index);
  t.Method("ShowPopup", &Intro::ShowPopup);
  t.Method("PlayAudioPopup", &Intro::PlayAudioPopup);
  t.Method("ClosePopup", &Intro::ClosePopup);
  t.Method("DestroyIntro", &Intro::DestroyIntro);
}

}  // namespace game
