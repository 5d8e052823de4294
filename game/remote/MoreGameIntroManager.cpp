/*
 * Fills a strip of icons from DataManager's list. Start hides the panel and launches a coroutine
 * that waits for a stage other than None; Init then shows the panel with one item for each game.
 */
#include "game/remote/MoreGameIntroManager.h"

#include "game/remote/DataManager.h"
#include "game/remote/MoreGameInManager.h"
#include "game/remote/MoreItemBase.h"

namespace game {

// SyncItem only adds what is missing, so adsItems starts empty to get a full set of new items.
void MoreGameIntroManager::Awake() { adsItems.clear(); }

void MoreGameIntroManager::Start() {
  if (panel) panel->SetActive(false);
  StartCoroutine(InitWhenLoaded());
}

engine::Routine MoreGameIntroManager::InitWhenLoaded() {
  co_await engine::WaitEndOfFrame();
  co_await engine::WaitUntil([] { return DataManager::GetFetchStatus() != FetchStatus::None; });
  Init();
}

void MoreGameIntroManager::Init() {
  // Init is public and can be called without the wait, so a missing manager is handled like an
  // empty list.
  const RootData* root = DataManager::instance ? &DataManager::instance->rootData : nullptr;
  if (!root || root->moreDatas.empty()) {
    if (panel) panel->SetActive(false);
    return;
  }
  if (panel) panel->SetActive(true);
  SyncItem(adsItems, root->moreDatas.size(), adsItemPB, content.Get());
  for (std::size_t i = 0; i < root->moreDatas.size() && i < adsItems.size(); ++i)
    if (adsItems[i]) adsItems[i]->FillData(root->moreDatas[i].uri, root->moreDatas[i].uriLink);
}

void MoreGameIntroManager::Reflect(engine::TypeBuilder<MoreGameIntroManager>& t) {
  t.Field("adsItemPB", &MoreGameIntroManager::adsItemPB);
  t.Field("content", &MoreGameIntroManager::content);
  t.Field("panel", &MoreGameIntroManager::panel);
}

}  // namespace game
