/*
 * Shows the games popup on a given canvas and provides the wait that other components share.
 * OpenPopup copies the template when there is no current popup, takes over its content and panel,
 * and lets FillUI turn DataManager's rootData into rows. filledBeforeList links the two: it
 * records that a fill ran while the stage was still None, so that a later opening fills again.
 */
#include "game/remote/MoreGameInManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/remote/DataManager.h"

namespace game {

engine::Routine WaitForMoreGames() {
  engine::Log::Debug(std::string("Fill Data") + FetchStatusName(DataManager::GetFetchStatus()));
  co_await engine::WaitEndOfFrame();
  co_await engine::WaitUntil([] { return DataManager::GetFetchStatus() != FetchStatus::None; });
}

void MoreGameInManager::Awake() {
  Instace = this;
  GetWorld().DontDestroyOnLoad(&Object());
}

void MoreGameInManager::OnDestroy() {
  if (Instace == this) Instace = nullptr;
}

void MoreGameInManager::Start() {
  moreItems.clear();
  StartCoroutine(WaitForList());
}

engine::Routine MoreGameInManager::WaitForList() { co_await WaitForMoreGames(); }

void MoreGameInManager::OpenPopup(engine::GameObject* canvas) {
  // FillUI resets filledBeforeList once the stage has moved on, so this refill happens once and
  // later openings reuse the rows.
  if (current && filledBeforeList && DataManager::GetFetchStatus() != FetchStatus::None) FillUI();
  if (!current) {
    engine::GameObject* copy = engine::Instantiate(moreUIPB, canvas);
    MoreUI* ui = copy ? copy->GetComponent<MoreUI>() : nullptr;
    if (!ui) return;
    // These references must be set before FillUI, which hangs the rows under content and shows or
    // hides morePanel.
    current = ui;
    content = ui->content;
    morePanel = ui->morePanel;
    FillUI();
  }
  current->Object().SetActive(true);
}

void MoreGameInManager::FillUI() {
  engine::Log::Debug("FillUI");
  filledBeforeList = DataManager::GetFetchStatus() == FetchStatus::None;
  // An earlier fill with an empty list may have hidden the panel, so it is shown again before the
  // list is checked.
  if (morePanel) morePanel->SetActive(true);
  // SyncItem counts the rows already held, so references from a previous popup would keep it from
  // building rows in this one.
  moreItems.clear();
  const RootData* root = DataManager::instance ? &DataManager::instance->rootData : nullptr;
  if (!root || root->moreDatas.empty()) {
    if (moreButton) moreButton->SetActive(false);
    if (morePanel) morePanel->SetActive(false);
    return;
  }
  SyncItem(moreItems, root->moreDatas.size(), moreItemPB, content.Get());
  engine::Log::Debug("SyncItem " + std::to_string(moreItems.size()));
  for (std::size_t i = 0; i < root->moreDatas.size() && i < moreItems.size(); ++i)
    if (moreItems[i]) moreItems[i]->FillData(root->moreDatas[i]);
}

void MoreGameInManager::Reflect(engine::TypeBuilder<MoreGameInManager>& t) {
  t.Field("moreItemPB", &MoreGameInManager::moreItemPB);
  t.Field("moreUIPB", &MoreGameInManager::moreUIPB);
  t.Field("moreButton", &MoreGameInManager::moreButton);
}

}  // namespace game
