#pragma once
// GET requests whose completions run on the caller's thread, inside Poll(), which the main loop calls every frame.
// A callback never runs inside Get().
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  double connectTimeoutSeconds = 5.0;
  double totalTimeoutSeconds = 15.0;
  std::size_t maxBodyBytes = 4 * 1024 * 1024;
  // The caller asks only whether the address answers (a connectivity check):
  // the body is not wanted. A client that can read the answer reports its
  // status as for any request. A page may not read another origin's answer
  // unless that server allows it (CORS), so the browser's client then asks
  // without reading: any answer is Success (status 0 when it is hidden), no
  // answer is NetworkError.
  bool reachabilityOnly = false;
};

struct HttpResult {
  // NetworkError: no usable answer (refused, timed out, cut short, too large,
  // refused scheme, TLS failure). ErrorStatus: the server answered outside 2xx.
  enum class Kind { NetworkError, ErrorStatus, Success };
  Kind kind = Kind::NetworkError;
  int status = 0;
  std::string body;
  std::string error;
  std::string retryAfter;  // the raw Retry-After header, empty when absent

  bool Ok() const { return kind == Kind::Success; }
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResult&)>;

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Starts a request; its callback runs exactly once from a later Poll(), unless
  // the request is cancelled or the client destroyed first.
  virtual HttpRequestId Get(HttpRequest request, HttpCallback done) = 0;
  virtual void Cancel(HttpRequestId id) = 0;
  virtual void Poll() = 0;
  virtual std::size_t PendingCount() const = 0;
};

}  // namespace engine
