/*
 * Runs a chain of delayed calls that brings the icon bar to life. Start slides the bar in, and a
 * second later ShowIcon begins rescheduling itself until the icons run out, when it hands over to
 * ActiveIcon_0. indexIcon carries the position from one call to the next. The selection methods
 * end the sequence by switching an item on and sliding the bar out.
 */
#include "game/shell/UI1.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tween.h"
#include "game/base/Settings.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

void UI1::Start() {
  MoveInScreen();
  Invoke(&UI1::ShowIcon, 1.f);
}

void UI1::MoveInScreen() {
  PlayAudioMoveEff();
  if (auto* slide = GetComponent<TweenManager>()) slide->MoveToNewPosition(false);
}

void UI1::MoveOutScreen() {
  if (auto* slide = GetComponent<TweenManager>()) slide->MoveBackPositionDefault(false);
}

void UI1::ShowIcon() {
  PlayAudioMoveEff();
  // An index outside the list or an empty slot skips the tween only; the count below still
  // advances, so one missing icon does not stall the ones after it.
  if (indexIcon >= 0 && static_cast<std::size_t>(indexIcon) < Icons.size())
    if (engine::GameObject* icon = Icons[static_cast<std::size_t>(indexIcon)].Get())
      engine::Tween::MoveLocal(*icon, {0, icon->LocalPosition().y}, 1.f).SetEase(engine::Ease::OutBounce);
  ++indexIcon;
  // With two icons, ShowIcon runs at 1 s and 2 s after Start and ActiveIcon_0 at 3 s. An empty
  // list goes straight to ActiveIcon_0, which then finds nothing to activate.
  Invoke(static_cast<std::size_t>(indexIcon) < Icons.size() ? &UI1::ShowIcon : &UI1::ActiveIcon_0, 1.f);
}

// An icon without an ActiveToPlay is left as it is.
void UI1::ActivateIcon(std::size_t index) {
  if (index < Icons.size())
    if (engine::GameObject* icon = Icons[index].Get())
      if (auto* step = icon->GetComponent<ActiveToPlay>()) step->Active();
}

void UI1::ActiveIcon_0() { ActivateIcon(0); }
// Unlike icon 0, icon 1 is not activated by the ShowIcon chain; it waits for this call and then
// one more second.
void UI1::Call_ActiveIcon_1() { Invoke(&UI1::ActiveIcon_1, 1.f); }
void UI1::ActiveIcon_1() { ActivateIcon(1); }

void UI1::SelectIcon(std::size_t index) {
  PlayAudioMoveEff();
  if (index < ItemsUseWhenIconSelect.size())
    if (engine::GameObject* item = ItemsUseWhenIconSelect[index].Get()) item->SetActive(true);
  MoveOutScreen();
}

void UI1::Icon_0_Select() { SelectIcon(0); }
void UI1::Icon_1_Select() { SelectIcon(1); }

void UI1::PlayAudioMoveEff() {
  if (!SoundAllowed() || audio_moveeff.Empty()) return;
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->clip = audio_moveeff;
    source->loop = false;
    source->Play();
  }
}

void UI1::Reflect(engine::TypeBuilder<UI1>& t) {
  t.Field("Icons", &UI1::Icons);
  t.Field("ItemsUseWhenIconSelect", &UI1::ItemsUseWhenIconSelect);
  t.Field("audio_moveeff", &UI1::audio_moveeff);
  t.Field("indexIcon", &UI1::indexIcon);
  t.Method("MoveInScreen", &UI1::MoveInScreen);
  t.Method("MoveOutScreen", &UI1::MoveOutScreen);
  t.Method("ShowIcon", &UI1::ShowIcon);
  t.Method("ActiveIcon_0", &UI1::ActiveIcon_0);
  t.Method("Call_ActiveIcon_1", &UI1::Call_ActiveIcon_1);
  t.Method("ActiveIcon_1", &UI1::ActiveIcon_1);
  t.Method("Icon_0_Select", &UI1::Icon_0_Select);
  t.Method("Icon_1_Select", &UI1::Icon_1_Select);
  t.Method("PlayAudioMoveEff", &UI1::PlayAudioMoveEff);
}

}  // namespace game
