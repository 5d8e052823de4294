/*
 * Switches between child objects and stores the choice under this object's name; Awake restores it
 * when CheckSpriteAwake is set. Requests pass through ShowOnly, are stored, and bring the effect
 * and praise clip only if a look really appeared.
 */
#include "game/characters/ChangeDuoi.h"

#include "game/effects/EffDoneAction.h"
#include "game/base/Paused.h"
#include "game/base/SceneSounds.h"
#include "game/base/Settings.h"

namespace game {

bool ChangeDuoi::ShowOnly(int i) {
  for (const engine::ObjectRef& look : imgs)
    if (auto* o = look.Get()) o->SetActive(false);
  // An index outside the list, or an empty entry, leaves every look off.
  engine::GameObject* shown = Valid(i) ? imgs[static_cast<std::size_t>(i)].Get() : nullptr;
  if (shown) shown->SetActive(true);
  return shown != nullptr;
}

void ChangeDuoi::Awake() {
  index = IndexDefault;
  if (!CheckSpriteAwake) return;
  // Unlike ItemManager, nothing stored means look 0.
  int stored = Settings().GetInt(Object().Name(), 0);
  // For the default look nothing is switched, so the scene must already show it.
  if (stored < 0 || stored == IndexDefault || !Valid(stored)) return;
  // Checked before ShowOnly, which would otherwise hide the scene's look and put nothing in its
  // place.
  if (!imgs[static_cast<std::size_t>(stored)].Get()) return;
  index = stored;
  ShowOnly(index);
}

void ChangeDuoi::ChangeItem(int indexTmp) {
  if (GamePaused(*this) || !Object().ActiveInHierarchy() || !Valid(indexTmp)) return;
  bool set = ShowOnly(indexTmp);
  Settings().SetInt(Object().Name(), indexTmp);
  // The choice is already stored here, even when its entry is empty.
  if (!set) return;
  if (PraisePlayer* praise = PraiseOf(SoundEff)) praise->PlayAudioFinishAction();
  if (auto* e = EffManager.Get()) e->CreatEff(&Object());
}

void ChangeDuoi::AutoChange() {
  if (GamePaused(*this) || imgs.empty()) return;
  // With three looks, 1 goes to 2, and 2 wraps to 0.
  index = Valid(index + 1) ? index + 1 : 0;
  bool set = ShowOnly(index);
  Settings().SetInt(Object().Name(), index);
  if (!set) return;
  if (auto* e = EffManager.Get()) e->CreatEff(&Object());
  if (PraisePlayer* praise = PraiseOf(SoundEff)) praise->PlayAudioFinishAction();
}

// Leaves `index` alone, so the next AutoChange steps on from the earlier look.
void ChangeDuoi::ChangeSpriteDefault() {
  if (GamePaused(*this)) return;
  ShowOnly(IndexDefault);
  Settings().SetInt(Object().Name(), IndexDefault);
}

void ChangeDuoi::Reflect(engine::TypeBuilder<ChangeDuoi>& t) {
  t.Field("CheckSpriteAwake", &ChangeDuoi::CheckSpriteAwake);
  t.Field("imgs", &ChangeDuoi::imgs);
  t.Field("SoundEff", &ChangeDuoi::SoundEff);
  t.Field("EffManager", &ChangeDuoi::EffManager);
  t.Field("IndexDefault", &ChangeDuoi::IndexDefault);
  t.Field("index", &ChangeDuoi::index);
  t.Method("ChangeItem", &ChangeDuoi::ChangeItem);
  t.Method("AutoChange", &ChangeDuoi::AutoChange);
  t.Method("ChangeSpriteDefault", &ChangeDuoi::ChangeSpriteDefault);
}

}  // namespace game
