/*
 * Brings in the garden's tools one by one and starts the fruit turns. A tool that has finished its
 * last place calls ShowItem; the watering can calls Call_BellaThinkTraicay instead.
 */
#include "game/levels/level8/Lv8Manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/characters/VoiceLine.h"
#include "game/levels/level8/FruitEater.h"
#include "game/shell/FinishScreen.h"

namespace game {

void Lv8Manager::ShowItem() {
  PlayLine(GetComponent<engine::AudioSource>(), audioshow);
  if (index < static_cast<int>(ItemsInScreen.size()))
    if (auto* tool = ItemsInScreen[index].Get()) tool->SetActive(true);
  // Counts up even when the slot is empty or past the end, so an empty slot is passed over on the
  // next call.
  ++index;
}

void Lv8Manager::Call_BellaThinkTraicay() {
  if (auto* bella = Bella.Get())
    if (auto* eater = bella->GetComponent<BellaAntraicay>()) eater->ShowThink();
}

void Lv8Manager::Reflect(engine::TypeBuilder<Lv8Manager>& t) {
  t.Field("audioshow", &Lv8Manager::audioshow);
  t.Field("ItemsInScreen", &Lv8Manager::ItemsInScreen);
  t.Field("Bella", &Lv8Manager::Bella);
  t.Field("finishsc", &Lv8Manager::finishsc);
  t.Field("index", &Lv8Manager::index);
  t.Method("ShowItem", &Lv8Manager::ShowItem);
  t.Method("Call_BellaThinkTraicay", &Lv8Manager::Call_BellaThinkTraicay);
}

}  // namespace game
