/*
 * Runs one pass through the platform's review service as a coroutine. Start fetches the service
 * and starts review(), which makes two asynchronous calls in turn and waits after each for its
 * callback to fill a shared optional. Each way out of the routine destroys the object.
 */
#include "game/remote/appreview.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"

namespace game {

void appreview::Start() {
  engine::Log::Debug("Apppreview | Start() ");
  // Must be set before the routine starts, because review() tests this pointer and then calls
  // through it.
  _reviewManager = engine::Platform().review;
  StartCoroutine(review());
}

engine::Routine appreview::review() {
  engine::Log::Debug("Apppreview | review() begin");
  co_await engine::Wait(1.f);
  if (!_reviewManager) {
    engine::Log::Debug("Apppreview | review() requestFlowOperation => error");
    GetWorld().Destroy(&Object());
    co_return;
  }
  // The answers land in shared state the waits read: a routine's condition
  // may not own state of its own.
  auto request = std::make_shared<std::optional<engine::ReviewRequestResult>>();
  // The callback holds its own shared_ptr copy, so the slot it writes to outlives the routine if
  // the answer comes late.
  _reviewManager->RequestReviewFlow([request](const engine::ReviewRequestResult& r) { *request = r; });
  co_await engine::WaitUntil([p = request.get()] { return p->has_value(); });
  if (!(*request)->ok) {
    engine::Log::Debug("Apppreview | review() requestFlowOperation => error");
    GetWorld().Destroy(&Object());
    co_return;
  }
  _playReviewInfo = (*request)->ticket;
  auto launch = std::make_shared<std::optional<engine::ReviewLaunchResult>>();
  _reviewManager->LaunchReviewFlow(*_playReviewInfo, [launch](const engine::ReviewLaunchResult& r) { *launch = r; });
  co_await engine::WaitUntil([p = launch.get()] { return p->has_value(); });
  engine::Log::Debug("Apppreview | review() 1");
  // The ticket serves one launch and is dropped whether or not that launch succeeded.
  _playReviewInfo.reset();
  if (!(*launch)->ok) engine::Log::Debug("Apppreview | review() launchFlowOperation => error");
  else engine::Log::Debug("Apppreview | review() end");
  GetWorld().Destroy(&Object());
}

void appreview::Reflect(engine::TypeBuilder<appreview>&) {}

}  // namespace game
