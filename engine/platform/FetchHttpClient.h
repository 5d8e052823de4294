#pragma once
// The browser build's HTTP client on emscripten_fetch (the page's own XHR).
// Never blocks the frame, speaks http and https only, and cuts a body off at
// the request's cap. TLS and redirects are the browser's; a server of another
// origin must allow the page by CORS, else the answer is a network error.
// A request for reachability only is a no-cors fetch() instead, which needs
// no CORS: another origin's answer is Success unread (status 0).
#include <memory>

#include "engine/platform/HttpClient.h"

namespace engine {

class FetchHttpClient final : public HttpClient {
 public:
  FetchHttpClient();
  ~FetchHttpClient() override;  // aborts everything in flight, no callbacks
  FetchHttpClient(const FetchHttpClient&) = delete;
  FetchHttpClient& operator=(const FetchHttpClient&) = delete;

  HttpRequestId Get(HttpRequest request, HttpCallback done) override;
  void Cancel(HttpRequestId id) override;
  void Poll() override;
  std::size_t PendingCount() const override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
