/*
 * Wears hair tufts away by contact and reports to the comb when none is left. The trigger callback
 * counts steps per tuft in `combing` and sets EnableCheck; Update then looks for remaining tufts
 * and calls DoneItem.
 */
#include "game/levels/level1/CleanTocroi.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/base/Paused.h"
#include "game/levels/level1/DrapLuoc.h"
#include "game/levels/level1/Level1Sound.h"

namespace game {

namespace {
constexpr const char* kHair = "hairclean";
}  // namespace

void CleanTocroi::OnTriggerStay2D(engine::Collider2D& other) {
  engine::GameObject& hair = other.Object();
  if (hair.Name() != kHair) return;
  EnableCheck = true;
  PlayOnceIfQuiet(Object(), audioClean);
  auto* sprite = hair.GetComponent<engine::SpriteRenderer>();
  if (!sprite) return;
  // Inserts a record only on first contact. Later steps get the existing one, so progress survives
  // the teeth leaving and coming back.
  auto [entry, first] = combing.try_emplace(hair.Id());
  Combing& c = entry->second;
  if (first) c.scale = hair.LocalScale();
  if (++c.steps >= kCombSteps) {
    combing.erase(entry);
    GetWorld().Destroy(&hair);
    return;
  }
  // At step 15 of 30 `done` is 0.5, giving alpha 0.85 and 0.9 of the saved scale. Working from the
  // saved scale keeps the shrinking from compounding.
  const float done = static_cast<float>(c.steps) / kCombSteps;
  sprite->color.a = 1 - (1 - kCombedAlpha) * done;
  hair.SetLocalScale(c.scale * (1 - (1 - kCombedScale) * done));
}

void CleanTocroi::Update() {
  if (GamePaused(*this) || !EnableCheck) return;
  if (GetWorld().FindByName(kHair)) return;
  engine::Log::Debug("ssss");
  // Cleared before the comb is told, so DoneItem is not called again every frame.
  EnableCheck = false;
  if (auto* comb = Parent.Get())
    if (auto* d = comb->GetComponent<DrapLuoc>()) d->DoneItem();
}

void CleanTocroi::Reflect(engine::TypeBuilder<CleanTocroi>& t) {
  t.Field("Parent", &CleanTocroi::Parent);
  t.Field("audioClean", &CleanTocroi::audioClean);
  t.Field("EnableCheck", &CleanTocroi::EnableCheck);
}

}  // namespace game
