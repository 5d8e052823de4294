/*
 * Get picks the answer at the moment of the request and parks it in pending; Poll later hands it
 * to the callback. A script must therefore be in place before the Get it is meant for.
 */
#include "engine/platform/ScriptedHttpClient.h"

#include <algorithm>

namespace engine {

void ScriptedHttpClient::Script(const std::string& url, HttpResult answer) {
  scripts[url].push_back(std::move(answer));
}

HttpResult ScriptedHttpClient::Answer(int status, std::string body, std::string retryAfter) {
  HttpResult r;
  r.status = status;
  r.body = std::move(body);
  r.retryAfter = std::move(retryAfter);
  r.kind = status >= 200 && status < 300 ? HttpResult::Kind::Success : HttpResult::Kind::ErrorStatus;
  if (!r.Ok()) r.error = "HTTP status " + std::to_string(status);
  return r;
}

HttpResult ScriptedHttpClient::NetworkFailure(std::string error) {
  HttpResult r;
  r.error = std::move(error);
  return r;
}

HttpRequestId ScriptedHttpClient::Get(HttpRequest request, HttpCallback done) {
  HttpResult result = NetworkFailure("no scripted answer for " + request.url);
  if (auto it = scripts.find(request.url); it != scripts.end() && !it->second.empty()) {
    result = it->second.front();
    // The final answer stays in the queue: with A then B scripted, three requests get A, B, B.
    if (it->second.size() > 1) it->second.pop_front();
  }
  if (result.Ok() && result.body.size() > request.maxBodyBytes) {
    result = NetworkFailure("body larger than " + std::to_string(request.maxBodyBytes) + " bytes");
  }
  requests.push_back(std::move(request));
  HttpRequestId id = nextId++;
  pending.push_back({id, std::move(result), std::move(done)});
  return id;
}

void ScriptedHttpClient::Cancel(HttpRequestId id) {
  std::erase_if(pending, [id](const Pending& p) { return p.id == id; });
  // While Poll delivers, its batch has left pending and the erase above cannot reach it; the noted
  // id makes the loop skip that callback.
  cancelledWhileDelivering.push_back(id);
}

void ScriptedHttpClient::Poll() {
  // Taken out first, so a callback may call Get: the new request lands in pending and waits for
  // the next Poll.
  std::vector<Pending> due = std::move(pending);
  pending.clear();
  cancelledWhileDelivering.clear();
  for (auto& p : due) {
    if (std::find(cancelledWhileDelivering.begin(), cancelledWhileDelivering.end(), p.id) != cancelledWhileDelivering.end()) continue;
    if (p.done) p.done(p.result);
  }
}

}  // namespace engine
