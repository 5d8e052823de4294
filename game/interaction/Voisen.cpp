#include "game/interaction/Voisen.h"

#include "game/base/ObjectParts.h"
#include "game/base/Paused.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/GetLocalPosToUseDrap.h"
#include "game/interaction/RubParts.h"

namespace game {

void Voisen::ActiveVoisen() {
  if (auto* local = GetComponent<GetLocalPosToUseDrap>()) local->GetLocal();
  if (auto* active = GetComponent<ActiveToPlay>()) active->Active();
}

void Voisen::OnMouseDown() {
  if (GamePaused(*this)) return;
  held = true;
  if (!running) WaterOn();
}

void Voisen::OnMouseUp() { held = false; }

void Voisen::Update() {
  // A step that switches the touch area off while the head is held never
  // hears the release on it: the finger's lift still counts.
  if (TouchWentUp()) held = false;
  auto* drag = GetComponent<DrapItem>();
  const bool wanted = held || (drag && drag->RubbingByItself());
  if (running && !wanted) WaterOff();
  else if (!running && wanted) WaterOn();
}

void Voisen::WaterOn() {
  running = true;
  if (effWater) effWater->SetActive(true);
  PlaySoundIfOn(Object(), audio_xanuoc, true);
}

void Voisen::WaterOff() {
  running = false;
  if (effWater) effWater->SetActive(false);
  StopClip(Object());
}

void Voisen::Reflect(engine::TypeBuilder<Voisen>& t) {
  t.Field("audio_xanuoc", &Voisen::audio_xanuoc);
  t.Field("effWater", &Voisen::effWater);
  t.Method("ActiveVoisen", &Voisen::ActiveVoisen);
}

}  // namespace game
