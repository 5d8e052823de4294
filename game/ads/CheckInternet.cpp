#include "game/ads/CheckInternet.h"

#include <memory>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/render/Canvas.h"
#include "game/ads/MyAdsManager.h"

namespace game {

void CheckInternet::Awake() {
  Instance = this;
  GetWorld().DontDestroyOnLoad(&Object());
  if (urlData.empty()) urlData = engine::Platform().config.connectivityCheckUrl;
}

void CheckInternet::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void CheckInternet::OnApplicationFocus(bool gained) {
  if (gained && MyAdsManager::instance) MyAdsManager::instance->Reload();
}

void CheckInternet::CheckConnectData(ResultCallback result) {
  if (checking) {
    waiting.push_back(std::move(result));
    return;
  }
  engine::Device* device = engine::Platform().device;
  bool reachable = device && device->IsNetworkReachable();
  if (!hasTest && urlData.empty()) {
    if (result) result(Result::OK);
    return;
  }
  if (!hasTest && reachable && engine::Platform().http) {
    checking = true;
    waiting.push_back(std::move(result));
    StartCoroutine(Request());
    return;
  }
  engine::Log::Debug("Error. Check internet connection!");
  ShowPopup();
  if (result) result(Result::Error);
}

engine::Routine CheckInternet::Request() {
  // The answer is kept apart from this routine's frame: the client may call
  // back after the routine is gone (a run that ends mid-request).
  auto answer = std::make_shared<std::optional<bool>>();
  engine::HttpRequest request;
  request.url = urlData;
  request.reachabilityOnly = true;  // check addresses answer without CORS headers
  engine::Platform().http->Get(request, [answer](const engine::HttpResult& r) { *answer = r.Ok(); });
  const std::optional<bool>* seen = answer.get();  // the frame's `answer` keeps it alive
  co_await engine::WaitUntil([seen] { return seen->has_value(); });
  if (**answer) {
    Answer(Result::OK);
    co_return;
  }
  ShowPopup();
  engine::Log::Debug("Error. Check internet connection!");
  Answer(Result::Error);
}

// Every caller hears the one answer; one that asks again from its callback starts a new check.
void CheckInternet::Answer(Result result) {
  checking = false;
  auto callers = std::move(waiting);
  waiting.clear();
  for (auto& done : callers)
    if (done) done(result);
}

void CheckInternet::ShowPopup() {
  engine::Canvas* ui = engine::SceneCanvas(GetWorld());
  engine::GameObject* canvas = ui ? &ui->Object() : nullptr;
  curCanvas = canvas;
  if (!popupNotInternet) {
    if (!canvas || popupNoInternetPB.Empty()) return;  // nowhere to show it
    popupNotInternet = engine::Instantiate(popupNoInternetPB, canvas);
  }
  if (engine::GameObject* popup = popupNotInternet.Get()) popup->SetActive(true);
}

void CheckInternet::Reflect(engine::TypeBuilder<CheckInternet>& t) {
  t.Field("popupNoInternetPB", &CheckInternet::popupNoInternetPB);
  t.Field("urlData", &CheckInternet::urlData);
  t.Field("hasTest", &CheckInternet::hasTest);
  t.Method("ShowPopup", &CheckInternet::ShowPopup);
}

}  // namespace game
