/*
 * Runs HTTP GETs side by side on one libcurl multi handle, driven by whoever calls Poll(). Get()
 * sets up a Transfer and adds it to the handle; curl then fills it through OnBody and OnHeader
 * while Poll() performs the work. Poll() turns each finished Transfer into an HttpResult, frees
 * it, and only then runs the callbacks. A request that cannot even start waits in a separate list
 * for the next Poll(), so its failure arrives the same way.
 */
#include "engine/platform/CurlHttpClient.h"

#include <curl/curl.h>

#include <cctype>
#include <map>
#include <mutex>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr long maxRedirects = 3;

// Curl keeps raw pointers to this object and its errorBuffer for as long as the easy handle lives.
// It must therefore not move, which is why the map holds it through a unique_ptr.
struct Transfer {
  HttpRequestId id = 0;
  CURL* easy = nullptr;
  HttpCallback done;
  std::size_t maxBodyBytes = 0;
  std::string body;
  std::string retryAfter;
  bool overCap = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
};

std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  // Tested before appending, so the body never grows past the cap: with a cap of 10 and 8 bytes
  // held, a chunk of 3 is refused and 8 remain. overCap lets Finish tell this abort from other
  // write errors.
  if (t->body.size() + bytes > t->maxBodyBytes) {
    t->overCap = true;
    return 0;  // makes curl abort the transfer with a write error
  }
  t->body.append(data, bytes);
  return bytes;
}

// Curl calls this once for each header line, line ending included, and aborts the transfer unless
// the full byte count is returned.
std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  std::string_view line(data, size * count);
  // Each redirect hop starts a new header block; keep only the last answer's.
  if (line.starts_with("HTTP/")) t->retryAfter.clear();
  constexpr std::string_view name = "retry-after:";
  if (line.size() > name.size()) {
    bool match = true;
    // Header names ignore case, so each character is lowered before comparing. "Retry-After:
    // 120\r\n" leaves "120" once the blanks and line ending are trimmed.
    for (std::size_t i = 0; i < name.size() && match; ++i)
      match = static_cast<char>(std::tolower(static_cast<unsigned char>(line[i]))) == name[i];
    if (match) {
      std::string_view value = line.substr(name.size());
      while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
      while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
        value.remove_suffix(1);
      t->retryAfter = value;
    }
  }
  return size * count;
}

void GlobalInit() {
  static std::once_flag once;
  // Global set-up must happen once per process, however many clients are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

struct CurlHttpClient::Impl {
  CURLM* multi = nullptr;
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  std::vector<std::pair<HttpCallback, HttpResult>> early;  // failed before starting
  HttpRequestId nextId = 1;

  // The handle has to leave the multi handle before it is cleaned up. The Transfer itself stays,
  // and the caller erases it.
  void Remove(Transfer& t) {
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // Must run before Remove, because the status is read from the easy handle. It moves the strings
  // out of the Transfer. On a network error the partial body is left behind, while an error status
  // still delivers its body.
  HttpResult Finish(Transfer& t, CURLcode code) {
    HttpResult result;
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    result.status = static_cast<int>(status);
    result.retryAfter = std::move(t.retryAfter);
    if (code != CURLE_OK) {
      result.kind = HttpResult::Kind::NetworkError;
      if (t.overCap || code == CURLE_FILESIZE_EXCEEDED)
        result.error = "body larger than " + std::to_string(t.maxBodyBytes) + " bytes";
      else
        result.error = t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(code);
      return result;
    }
    result.body = std::move(t.body);
    if (status >= 200 && status < 300) {
      result.kind = HttpResult::Kind::Success;
    } else {
      result.kind = HttpResult::Kind::ErrorStatus;
      result.error = "HTTP status " + std::to_string(status);
    }
    return result;
  }
};

CurlHttpClient::CurlHttpClient() : impl(std::make_unique<Impl>()) {
  GlobalInit();
  impl->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
  for (auto& [id, t] : impl->transfers) impl->Remove(*t);
  impl->transfers.clear();
  curl_multi_cleanup(impl->multi);
}

HttpRequestId CurlHttpClient::Get(HttpRequest request, HttpCallback done) {
  // Ids start at 1, so callers can use 0 for "no request".
  HttpRequestId id = impl->nextId++;
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->done = std::move(done);
  t->maxBodyBytes = request.maxBodyBytes;
  CURL* easy = curl_easy_init();
  if (!easy) {
    HttpResult failed;
    failed.error = "could not create a transfer";
    // Kept for Poll(), because a callback must not run inside Get().
    impl->early.emplace_back(std::move(t->done), std::move(failed));
    return id;
  }
  t->easy = easy;
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps curl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.connectTimeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.totalTimeoutSeconds * 1000));
  // Ends the transfer early when the server announces a body that is too large; OnBody enforces
  // the cap when no length is announced.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "TinyDay/1.0");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, t.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, t.get());
  curl_multi_add_handle(impl->multi, easy);
  impl->transfers.emplace(id, std::move(t));
  return id;
}

void CurlHttpClient::Cancel(HttpRequestId id) {
  auto it = impl->transfers.find(id);
  if (it == impl->transfers.end()) return;
  impl->Remove(*it->second);
  impl->transfers.erase(it);
}

void CurlHttpClient::Poll() {
  // Collect first, call afterwards: a callback may start or cancel requests.
  std::vector<std::pair<HttpCallback, HttpResult>> finished = std::move(impl->early);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  impl->early.clear();
  int running = 0;
  curl_multi_perform(impl->multi, &running);
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl->multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
    if (!t) continue;
    HttpResult result = impl->Finish(*t, msg->data.result);
    // Copied because erase destroys the Transfer that t points to. Likewise the curl message was
    // read before Remove, which makes it invalid.
    HttpRequestId id = t->id;
    finished.emplace_back(std::move(t->done), std::move(result));
    impl->Remove(*t);
    impl->transfers.erase(id);
  }
  for (auto& [done, result] : finished)
    if (done) done(result);
}

std::size_t CurlHttpClient::PendingCount() const { return impl->transfers.size() + impl->early.size(); }

void CurlHttpClient::Wait(int maxMilliseconds) {
  // A failure that is already waiting can be delivered at once, so there is nothing to sleep for.
  if (!impl->early.empty()) return;
  curl_multi_poll(impl->multi, nullptr, 0, maxMilliseconds, nullptr);
}

}  // namespace engine
