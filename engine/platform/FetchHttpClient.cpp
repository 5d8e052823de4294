#include "engine/platform/FetchHttpClient.h"

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <cctype>
#include <cstring>
#include <map>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// A reachability probe is the page's own fetch() in "no-cors" mode: another
// origin's answer comes back opaque (unreadable, but it came), no answer is a
// rejected promise. XHR, which emscripten_fetch uses, cannot make such a
// request: without the server's CORS header every answer is an error.
// The probes live on the page, keyed by a number; C++ polls their state
// (0 pending, 1 answered, 2 no answer, 3 timed out) and forgets them.
// clang-format off
EM_JS(int, ProbeStart, (const char* url, double timeoutMs), {
  var probes = Module.tinydayProbes || (Module.tinydayProbes = { next: 1, all: new Map() });
  var id = probes.next++;
  var entry = { state: 0, status: 0, controller: new AbortController(), timedOut: false, timer: 0 };
  probes.all.set(id, entry);
  entry.timer = setTimeout(function() { entry.timedOut = true; entry.controller.abort(); }, timeoutMs);
  // no-store: an answer kept from an earlier visit says nothing about now.
  fetch(UTF8ToString(url), { mode: "no-cors", cache: "no-store", credentials: "omit", redirect: "follow",
                             signal: entry.controller.signal })
    .then(function(r) {
      entry.status = r.type === "opaque" ? 0 : r.status;
      entry.state = 1;
      if (r.body) r.body.cancel().catch(function() {});
    }, function() { entry.state = entry.timedOut ? 3 : 2; })
    .finally(function() { clearTimeout(entry.timer); });
  return id;
});
EM_JS(int, ProbeState, (int id), {
  var e = Module.tinydayProbes && Module.tinydayProbes.all.get(id);
  return e ? e.state : 2;
});
EM_JS(int, ProbeStatus, (int id), {
  var e = Module.tinydayProbes && Module.tinydayProbes.all.get(id);
  return e ? e.status : 0;
});
// Aborts a probe still in flight; its promise then settles unseen.
EM_JS(void, ProbeForget, (int id), {
  var probes = Module.tinydayProbes, e = probes && probes.all.get(id);
  if (!e) return;
  probes.all.delete(id);
  clearTimeout(e.timer);
  if (e.state === 0) e.controller.abort();
});
// clang-format on

struct Transfer {
  HttpRequestId id = 0;
  int probe = 0;  // a reachability probe's number on the page, 0 for a fetch
  std::string url;
  double timeoutSeconds = 0;
  HttpCallback done;
  std::size_t maxBodyBytes = 0;
  emscripten_fetch_t* fetch = nullptr;
  bool finished = false;
  bool overCap = false;
  HttpResult result;
};

bool SchemeAllowed(std::string_view url) {
  auto lower = [&](std::string_view prefix) {
    if (url.size() <= prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
    return true;
  };
  return lower("http://") || lower("https://");
}

// The Retry-After value of the answer's headers ("name: value\r\n" lines), or "".
std::string RetryAfter(emscripten_fetch_t* fetch) {
  std::size_t length = emscripten_fetch_get_response_headers_length(fetch);
  if (length == 0) return {};
  std::string all(length + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, all.data(), all.size());
  all.resize(std::strlen(all.c_str()));
  std::string_view rest = all;
  constexpr std::string_view name = "retry-after:";
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (line.size() <= name.size()) continue;
    bool match = true;
    for (std::size_t i = 0; i < name.size() && match; ++i)
      match = std::tolower(static_cast<unsigned char>(line[i])) == name[i];
    if (!match) continue;
    std::string_view value = line.substr(name.size());
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.remove_suffix(1);
    return std::string(value);
  }
  return {};
}

void Finish(emscripten_fetch_t* fetch, bool networkError) {
  auto* t = static_cast<Transfer*>(fetch->userData);
  HttpResult& r = t->result;
  r.status = fetch->status;
  if (t->overCap) {
    r.kind = HttpResult::Kind::NetworkError;
    r.error = "body larger than " + std::to_string(t->maxBodyBytes) + " bytes";
  } else if (networkError && fetch->status == 0) {
    // The browser tells no more than this: refused, timed out, or another
    // origin that did not allow the page.
    r.kind = HttpResult::Kind::NetworkError;
    r.error = "no answer from " + std::string(fetch->url ? fetch->url : "the server");
  } else if (fetch->numBytes > t->maxBodyBytes) {
    r.kind = HttpResult::Kind::NetworkError;
    r.error = "body larger than " + std::to_string(t->maxBodyBytes) + " bytes";
  } else {
    r.retryAfter = RetryAfter(fetch);
    r.body.assign(fetch->data ? fetch->data : "", static_cast<std::size_t>(fetch->numBytes));
    if (fetch->status >= 200 && fetch->status < 300) {
      r.kind = HttpResult::Kind::Success;
    } else {
      r.kind = HttpResult::Kind::ErrorStatus;
      r.error = "HTTP status " + std::to_string(fetch->status);
    }
  }
  t->finished = true;
  t->fetch = nullptr;
  emscripten_fetch_close(fetch);
}

// A probe that has settled becomes the transfer's result; a pending one stays.
void SettleProbe(Transfer& t) {
  int state = ProbeState(t.probe);
  if (state == 0) return;
  HttpResult& r = t.result;
  r.status = state == 1 ? ProbeStatus(t.probe) : 0;
  if (state == 1 && (r.status == 0 || (r.status >= 200 && r.status < 300))) {
    r.kind = HttpResult::Kind::Success;  // status 0: another origin's answer, unread
  } else if (state == 1) {
    r.kind = HttpResult::Kind::ErrorStatus;
    r.error = "HTTP status " + std::to_string(r.status);
  } else {
    r.kind = HttpResult::Kind::NetworkError;
    r.error = "no answer from " + t.url;
    if (state == 3) r.error += " within " + std::to_string(static_cast<int>(t.timeoutSeconds)) + " s";
  }
  ProbeForget(t.probe);
  t.probe = 0;
  t.finished = true;
}

// A transfer cancelled in flight has let go of its fetch (userData null):
// closing it calls onerror once more, which is not an answer.
void OnSuccess(emscripten_fetch_t* fetch) {
  if (fetch->userData) Finish(fetch, false);
}
void OnError(emscripten_fetch_t* fetch) {
  if (fetch->userData) Finish(fetch, true);
}
void OnProgress(emscripten_fetch_t* fetch) {
  auto* t = static_cast<Transfer*>(fetch->userData);
  if (!t) return;
  std::uint64_t seen = fetch->totalBytes ? fetch->totalBytes : fetch->dataOffset + fetch->numBytes;
  if (!t->overCap && seen > t->maxBodyBytes) t->overCap = true;
}

}  // namespace

struct FetchHttpClient::Impl {
  std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  HttpRequestId nextId = 1;

  static void Abort(Transfer& t) {
    if (t.probe) {
      ProbeForget(t.probe);
      t.probe = 0;
    }
    if (!t.fetch) return;
    emscripten_fetch_t* f = t.fetch;
    t.fetch = nullptr;
    f->userData = nullptr;
    emscripten_fetch_close(f);  // aborts the XHR; no callback follows
  }
};

FetchHttpClient::FetchHttpClient() : impl(std::make_unique<Impl>()) {}

FetchHttpClient::~FetchHttpClient() {
  for (auto& [id, t] : impl->transfers) Impl::Abort(*t);
}

HttpRequestId FetchHttpClient::Get(HttpRequest request, HttpCallback done) {
  HttpRequestId id = impl->nextId++;
  auto t = std::make_unique<Transfer>();
  t->id = id;
  t->done = std::move(done);
  t->maxBodyBytes = request.maxBodyBytes;
  if (!SchemeAllowed(request.url)) {
    t->result.error = "only http and https addresses are fetched";
    t->finished = true;
  } else if (request.reachabilityOnly) {
    t->url = request.url;
    t->timeoutSeconds = request.totalTimeoutSeconds;
    t->probe = ProbeStart(request.url.c_str(), request.totalTimeoutSeconds * 1000);
  } else {
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    // The browser has one limit for the whole exchange; the connect limit is inside it.
    attr.timeoutMSecs = static_cast<unsigned long>(request.totalTimeoutSeconds * 1000);
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    attr.userData = t.get();
    t->fetch = emscripten_fetch(&attr, request.url.c_str());
    if (!t->fetch) {
      t->result.error = "the browser did not start the request";
      t->finished = true;
    }
  }
  impl->transfers.emplace(id, std::move(t));
  return id;
}

void FetchHttpClient::Cancel(HttpRequestId id) {
  auto it = impl->transfers.find(id);
  if (it == impl->transfers.end()) return;
  Impl::Abort(*it->second);
  impl->transfers.erase(it);
}

void FetchHttpClient::Poll() {
  // Collect first, call afterwards: a callback may start or cancel requests.
  std::vector<std::pair<HttpCallback, HttpResult>> finished;
  for (auto it = impl->transfers.begin(); it != impl->transfers.end();) {
    if (it->second->probe) SettleProbe(*it->second);
    if (!it->second->finished) {
      ++it;
      continue;
    }
    finished.emplace_back(std::move(it->second->done), std::move(it->second->result));
    it = impl->transfers.erase(it);
  }
  for (auto& [done, result] : finished)
    if (done) done(result);
}

std::size_t FetchHttpClient::PendingCount() const { return impl->transfers.size(); }

}  // namespace engine
