#pragma once
// The shipped HTTP client on libcurl's multi interface.
// Never blocks the frame, verifies TLS, follows at most three redirects, speaks
// http and https only, and cuts a body off at the request's cap.
#include <memory>

#include "engine/platform/HttpClient.h"

namespace engine {

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  ~CurlHttpClient() override;  // cancels everything in flight, no callbacks
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  HttpRequestId Get(HttpRequest request, HttpCallback done) override;
  void Cancel(HttpRequestId id) override;
  void Poll() override;
  std::size_t PendingCount() const override;

  // Sleeps until a transfer has something to do or `maxMilliseconds` pass; for
  // tools and tests that have no frame loop to wait in.
  void Wait(int maxMilliseconds);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace engine
