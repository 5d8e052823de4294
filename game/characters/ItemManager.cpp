/*
 * Puts one sprite of a list on this object's renderer and stores the chosen index under the
 * object's name. A request goes to the linked slot first, then sets `index`, the sprite and the
 * stored value, and last plays the effect and praise. Awake must run before the others, since it
 * fetches the renderer that Show draws on.
 */
#include "game/characters/ItemManager.h"

#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/base/Paused.h"
#include "game/base/SceneSounds.h"
#include "game/base/Settings.h"

namespace game {

void ItemManager::Awake() {
  render = GetComponent<engine::SpriteRenderer>();
  index = IndexDefault;
  if (!CheckSpriteAwake) return;
  // -1 tells "nothing stored" from a stored 0: with IndexDefault 2, a stored 0 still brings back
  // look 0.
  int stored = Settings().GetInt(Object().Name(), -1);
  // A stored index outside the list (the scene's list changed since) keeps
  // the scene's own look.
  if (stored < 0 || stored == IndexDefault || !Valid(stored)) return;
  // A stored empty look clears the sprite but leaves `index` at the default, so AutoChange steps
  // on from there.
  if (imgs[static_cast<std::size_t>(stored)].Empty()) {
    if (auto* r = render.Get()) r->sprite = {};
    return;
  }
  index = stored;
  Show(index);
  if (auto* linked = ChildOJ.Get()) linked->ChangeItem(index);
}

// Without a renderer or with an index out of range the sprite stays as it is; callers still store
// their choice.
void ItemManager::Show(int i) {
  auto* r = render.Get();
  if (!r || !Valid(i)) return;
  r->SetEnabled(true);
  r->sprite = imgs[static_cast<std::size_t>(i)];
}

void ItemManager::ChangeItem(int indexTmp) {
  if (GamePaused(*this) || !Valid(indexTmp)) return;
  if (auto* linked = ChildOJ.Get()) linked->ChangeItem(indexTmp);
  index = indexTmp;
  Show(index);
  Settings().SetInt(Object().Name(), indexTmp);
  // A slot that is switched off keeps the new look and its stored index, but stays silent and
  // without effect.
  if (!Object().ActiveInHierarchy()) return;
  if (!imgs[static_cast<std::size_t>(indexTmp)].Empty()) {
    if (PraisePlayer* praise = PraiseOf(SoundEff)) praise->PlayAudioFinishAction();
    if (auto* e = EffManager.Get()) e->CreatEff(&Object());
  }
  // Outside the check above, so the character smiles even when the chosen look is empty.
  if (auto* c = charcontrol.Get()) c->Smile();
}

void ItemManager::AutoChange() {
  if (GamePaused(*this) || imgs.empty()) return;
  if (auto* linked = ChildOJ.Get()) linked->AutoChange();
  // With four looks, 2 goes to 3, and 3 wraps to 0. The linked slot steps from its own `index`, so
  // the two may show different numbers.
  index = Valid(index + 1) ? index + 1 : 0;
  Show(index);
  Settings().SetInt(Object().Name(), index);
  if (!Object().ActiveInHierarchy() || imgs[static_cast<std::size_t>(index)].Empty()) return;
  if (auto* e = EffManager.Get()) e->CreatEff(&Object());
  if (PraisePlayer* praise = PraiseOf(SoundEff)) praise->PlayAudioFinishAction();
}

void ItemManager::ChangeSpriteDefault() {
  if (GamePaused(*this)) return;
  // Down the chain of linked slots; a chain that loops back stops where it began.
  for (ItemManager* slot = this; slot; slot = slot->ChildOJ.Get()) {
    slot->Show(slot->IndexDefault);
    Settings().SetInt(slot->Object().Name(), slot->IndexDefault);
    // If A links to B and B back to A, both are reset once and the walk ends at B.
    if (slot->ChildOJ.Get() == this) break;
  }
}

engine::Sprite ItemManager::GetSprite() const { return Valid(index) ? imgs[static_cast<std::size_t>(index)] : engine::Sprite{}; }

void ItemManager::Reflect(engine::TypeBuilder<ItemManager>& t) {
  t.Field("CheckSpriteAwake", &ItemManager::CheckSpriteAwake);
  t.Field("imgs", &ItemManager::imgs);
  t.Field("render", &ItemManager::render);
  t.Field("ChildOJ", &ItemManager::ChildOJ);
  t.Field("SoundEff", &ItemManager::SoundEff);
  t.Field("EffManager", &ItemManager::EffManager);
  t.Field("IndexDefault", &ItemManager::IndexDefault);
  t.Field("charcontrol", &ItemManager::charcontrol);
  t.Field("index", &ItemManager::index);
  t.Method("ChangeItem", &ItemManager::ChangeItem);
  t.Method("AutoChange", &ItemManager::AutoChange);
  t.Method("ChangeSpriteDefault", &ItemManager::ChangeSpriteDefault);
}

}  // namespace game
