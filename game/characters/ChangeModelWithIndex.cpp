#include "game/characters/ChangeModelWithIndex.h"

#include "game/ads/MyAdsManager.h"
#include "game/characters/ItemManager.h"
#include "game/base/Guarded.h"
#include "game/base/ParentalGate.h"
#include "game/base/Settings.h"

namespace game {

namespace {
// Odd numbers are free: 1 and 3 open at once, 0 and 2 need the advert.
bool Free(int index) { return index % 2 != 0; }
}  // namespace

bool ChangeModelWithIndex::Locked() const {
  // With itemName "Hat" and index 4 the key is "RewardHat_4". Buttons with the same name and index
  // share the unlock.
  return !Free(index) && Settings().GetInt(keys::Reward(itemName, index), 0) != 1;
}

void ChangeModelWithIndex::Start() {
  // An empty template gives no badge, but the lock itself still holds.
  if (!lockRewardPB.Empty()) lockReward = engine::Instantiate(lockRewardPB, &Object());
  if (auto* badge = lockReward.Get()) badge->SetActive(Locked());
}

void ChangeModelWithIndex::Apply() {
  for (const auto& slot : Model)
    if (auto* s = slot.Get()) s->ChangeItem(index);
}

void ChangeModelWithIndex::ChangeModel() {
  if (IsAutoChange) {
    // Locks do not apply to a button that steps through the looks.
    for (const auto& slot : Model)
      if (auto* s = slot.Get()) s->AutoChange();
    return;
  }
  if (!Locked()) {
    Apply();
    return;
  }
  // No advert manager (a bare test scene): the choice stays locked, the level playable.
  if (!MyAdsManager::instance) return;
  // Watching an advert for a reward is a parent's choice: a child who does not
  // pass the gate keeps the lock, and nothing else happens.
  ParentalGate::Ask(Guarded(*this, [](ChangeModelWithIndex& me) { me.AskForReward(); }));
}

void ChangeModelWithIndex::AskForReward() {
  MyAdsManager* ads = MyAdsManager::instance;
  if (!ads) return;
  ads->ShowReward(Guarded(*this,
                          [](ChangeModelWithIndex& me) {
                            Settings().SetInt(keys::Reward(me.itemName, me.index), 1);
                            if (auto* badge = me.lockReward.Get()) badge->SetActive(false);
                            me.Apply();
                          }),
                  [] {}, nullptr, nullptr);
}

void ChangeModelWithIndex::Reflect(engine::TypeBuilder<ChangeModelWithIndex>& t) {
  t.Field("Model", &ChangeModelWithIndex::Model);
  t.Field("IsAutoChange", &ChangeModelWithIndex::IsAutoChange);
  t.Field("index", &ChangeModelWithIndex::index);
  t.Field("lockRewardPB", &ChangeModelWithIndex::lockRewardPB);
  t.Field("itemName", &ChangeModelWithIndex::itemName);
  t.Field("lockReward", &ChangeModelWithIndex::lockReward);
  t.Method("ChangeModel", &ChangeModelWithIndex::ChangeModel);
}

}  // namespace game
