/*
 * Runs a games panel that is part of the scene. Start hooks up the button and launches a coroutine
 * that waits through WaitForMoreGames and then calls FillUI once. The rows are built while the
 * panel may still be closed, so MoreGame and CloseMoreGame only switch its visibility.
 */
#include "game/remote/MoreGameManager.h"

#include "engine/core/Log.h"
#include "engine/render/UIButton.h"
#include "game/base/Guarded.h"
#include "game/remote/DataManager.h"
#include "game/remote/MoreGameInManager.h"

namespace game {

void MoreGameManager::Start() {
  StartCoroutine(FillWhenLoaded());
  // This comes before the fill even though the coroutine is already started, because
  // WaitForMoreGames waits for the end of the frame first.
  moreItems.clear();
  if (moreButton)
    if (auto* button = moreButton->GetComponent<engine::UIButton>())
      button->AddListener(Guarded(*this, [](MoreGameManager& me) { me.MoreGame(); }));
}

engine::Routine MoreGameManager::FillWhenLoaded() {
  co_await WaitForMoreGames();
  FillUI();
}

void MoreGameManager::FillUI() {
  engine::Log::Debug("FillUI");
  const RootData* root = DataManager::instance ? &DataManager::instance->rootData : nullptr;
  if (!root || root->moreDatas.empty()) {
    if (moreButton) moreButton->SetActive(false);
    if (morePanel) morePanel->SetActive(false);
    return;
  }
  // Only the button is shown here; the panel keeps its state, so a list that arrives does not open
  // it.
  if (moreButton) moreButton->SetActive(true);
  SyncItem(moreItems, root->moreDatas.size(), moreItemPB, content.Get());
  engine::Log::Debug("SyncItem " + std::to_string(moreItems.size()));
  // SyncItem may have stopped short, so the loop ends at the smaller of the two sizes.
  for (std::size_t i = 0; i < root->moreDatas.size() && i < moreItems.size(); ++i)
    if (moreItems[i]) moreItems[i]->FillData(root->moreDatas[i]);
}

void MoreGameManager::MoreGame() {
  if (morePanel) morePanel->SetActive(true);
}

// The rows stay in place, so opening the panel again needs no new fill.
void MoreGameManager::CloseMoreGame() {
  if (morePanel) morePanel->SetActive(false);
}

void MoreGameManager::Reflect(engine::TypeBuilder<MoreGameManager>& t) {
  t.Field("moreItemPB", &MoreGameManager::moreItemPB);
  t.Field("content", &MoreGameManager::content);
  t.Field("morePanel", &MoreGameManager::morePanel);
  t.Field("moreButton", &MoreGameManager::moreButton);
  t.Method("MoreGame", &MoreGameManager::MoreGame);
  t.Method("CloseMoreGame", &MoreGameManager::CloseMoreGame);
}

}  // namespace game
