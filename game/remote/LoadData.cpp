/*
 * Fetches a games list once at start and turns it into rows. The Download coroutine hands a good
 * body to FillData through remoteData, and every other outcome to FillDataCache. Both put the text
 * they try in cacheData, parse it and pass the result to FillUI. A downloaded text is stored only
 * after it parsed, and KeptCopy finds it there when a later download fails.
 */
#include "game/remote/LoadData.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "game/base/Settings.h"

namespace game {

void LoadData::Start() {
  moreItems.clear();
  if (jsonURL.empty()) jsonURL = engine::Platform().config.moreGamesListUrl;
  StartCoroutine(Download(jsonURL));
}

void LoadData::OnDestroy() {
  // The answer of a request still out would land on a row list that is gone.
  if (engine::HttpClient* http = engine::Platform().http; http && request) http->Cancel(request);
}

// Taken by value: the coroutine's frame must own the address, since it is read again after the
// wait.
engine::Routine LoadData::Download(std::string url) {
  engine::HttpClient* http = engine::Platform().http;
  answer = std::make_shared<std::optional<engine::HttpResult>>();
  if (http && !url.empty()) {
    engine::HttpRequest get;
    get.url = url;
    get.totalTimeoutSeconds = 10;
    get.maxBodyBytes = kMaxListBytes;
    request = http->Get(get, [slot = answer](const engine::HttpResult& r) { *slot = r; });
    co_await engine::WaitUntil([slot = answer.get()] { return slot->has_value(); });
    // Back to 0 once answered, so OnDestroy cancels only a request that is still out.
    request = 0;
  }
  const std::optional<engine::HttpResult>& got = *answer;
  // An empty slot here means that no request was made (no client or no address), so there is no
  // error to warn about.
  if (!got || !got->Ok()) {
    if (got) engine::Log::Warning("more-games list: " + got->error + " from " + url + "; the kept list is shown");
    engine::Log::Debug("Offline");
    FillDataCache();
    co_return;
  }
  engine::Log::Debug("Online;");
  engine::Log::Debug("=>" + got->body);
  remoteData = got->body;
  FillData();
}

std::string LoadData::KeptCopy() const {
  std::string kept = Settings().GetString(keys::MoveGameCache, "");
  return kept.empty() ? localData : kept;
}

void LoadData::FillData() {
  cacheData = remoteData;
  engine::Log::Debug(" Root count " + cacheData);
  RootData root;
  std::string error;
  if (ParseRootData(cacheData, root, error)) {
    engine::Log::Debug(" Root count " + std::to_string(root.moreDatas.size()));
    Settings().SetString(keys::MoveGameCache, cacheData);
    FillUI(root);
    return;
  }
  engine::Log::Debug(" Bi Ex " + error);
  cacheData = KeptCopy();
  // A refused parse leaves root as it was, so the second attempt starts from an empty list. If the
  // kept copy fails too, the rows stay as they are.
  if (ParseRootData(cacheData, root, error)) FillUI(root);
}

void LoadData::FillDataCache() {
  cacheData = KeptCopy();
  RootData root;
  std::string error;
  if (!ParseRootData(cacheData, root, error)) {
    engine::Log::Debug(" Bi Ex ");
    return;
  }
  engine::Log::Debug(" Root count " + std::to_string(root.moreDatas.size()));
  FillUI(root);
}

void LoadData::FillUI(const RootData& rootData) {
  if (rootData.moreDatas.empty()) return;
  SyncItem(moreItems, rootData.moreDatas.size(), MoreItemPB, content.Get());
  // Both bounds matter: SyncItem stops early when a copy has no MoreItem, leaving fewer rows than
  // entries, while an earlier, longer list leaves more rows than entries.
  for (std::size_t i = 0; i < rootData.moreDatas.size() && i < moreItems.size(); ++i) {
    if (!moreItems[i]) continue;
    moreItems[i]->Object().SetActive(true);
    moreItems[i]->FillData(rootData.moreDatas[i]);
  }
}

void LoadData::Reflect(engine::TypeBuilder<LoadData>& t) {
  t.Field("MoreItemPB", &LoadData::MoreItemPB);
  t.Field("content", &LoadData::content);
  t.Field("jsonURL", &LoadData::jsonURL);
  t.Field("localData", &LoadData::localData);
  t.Method("FillData", &LoadData::FillData);
}

}  // namespace game
