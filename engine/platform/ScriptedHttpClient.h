#pragma once
// ScriptedHttpClient: a test HTTP client that answers from a script.
//
// Test double: answers from a script, one queued answer per request to an
// address (the last one repeats), delivered on the next Poll(). An address with
// no script fails as a network error. Every requested address is recorded.
#include <deque>
#include <map>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine {

class ScriptedHttpClient final : public HttpClient {
 public:
  void Script(const std::string& url, HttpResult answer);
  static HttpResult Answer(int status, std::string body, std::string retryAfter = {});
  static HttpResult NetworkFailure(std::string error);

  HttpRequestId Get(HttpRequest request, HttpCallback done) override;
  void Cancel(HttpRequestId id) override;
  void Poll() override;
  std::size_t PendingCount() const override { return pending.size(); }

  const std::vector<HttpRequest>& Requests() const { return requests; }

 private:
  struct Pending {
    HttpRequestId id;
    HttpResult result;
    HttpCallback done;
  };
  std::map<std::string, std::deque<HttpResult>> scripts;
  std::vector<Pending> pending;
  std::vector<HttpRequest> requests;
  std::vector<HttpRequestId> cancelledWhileDelivering;
  HttpRequestId nextId = 1;
};

}  // namespace engine
