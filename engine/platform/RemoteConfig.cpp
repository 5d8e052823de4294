/*
 * Keeps three maps of text values: defaults, fetched (the last good download) and active, which
 * GetString() consults first. A download goes from Fetch() to the HTTP client and comes back
 * through FinishFetch(); Activate() then copies fetched into active. Results known without a
 * request are put in queued and run by Poll(), so those callbacks do not run inside the call that
 * registered them. The active and fetched maps and the two times are written to the store by
 * Save() and read back by the constructor.
 */
#include "engine/platform/RemoteConfig.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {
using json = nlohmann::json;
using TimePoint = std::chrono::system_clock::time_point;

// Applies when a 429 answer has no Retry-After, or one that is neither digits nor a date curl can
// read.
constexpr std::chrono::seconds defaultThrottle{60};
// However long a server asks for, remote content is tried again within a day.
constexpr std::chrono::seconds maxThrottle{24 * 60 * 60};
constexpr std::size_t maxDocumentBytes = 1024 * 1024;

// Retry-After is either delay-seconds or an HTTP date. Both are counted in
// seconds and clamped before they become a time point: a date in year 9999
// in nanoseconds would overflow the clock.
TimePoint ThrottleEnd(const std::string& retryAfter, TimePoint now) {
  bool digits = !retryAfter.empty();
  for (char c : retryAfter) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  long long delay = defaultThrottle.count();
  if (digits) {
    delay = 0;
    // Clamping after each digit keeps a long run of digits from overflowing: "999999" goes 9, 99,
    // 999, 9999, then 86400, and stays there.
    for (char c : retryAfter) delay = std::min<long long>(delay * 10 + (c - '0'), maxThrottle.count());
  } else if (!retryAfter.empty()) {
    time_t when = curl_getdate(retryAfter.c_str(), nullptr);
    time_t nowSeconds = std::chrono::system_clock::to_time_t(now);
    // curl_getdate returns -1 for text it cannot read, which leaves the 60 second default. A date
    // already past gives 0, so Fetch() is free to ask again at once.
    if (when != -1) delay = when <= nowSeconds ? 0 : std::min<long long>(when - nowSeconds, maxThrottle.count());
  }
  return now + std::chrono::seconds(std::clamp<long long>(delay, 0, maxThrottle.count()));
}

// A JSON object becomes text values; a non-text value keeps its JSON text.
bool ParseValues(const std::string& text, std::map<std::string, std::string>& out, std::string& error) {
  json doc = ParseJson(text, &error);
  if (doc.is_discarded()) return false;
  if (!doc.is_object()) {
    error = "the document is not a JSON object";
    return false;
  }
  // Cleared only once the document has proved to be an object, so a failed parse leaves the
  // caller's map as it was. A JSON 5 is stored as "5" and true as "true".
  out.clear();
  for (auto& [key, value] : doc.items()) out[key] = value.is_string() ? value.get<std::string>() : value.dump();
  return true;
}

// Drops fractions of a second. An unset time is the epoch and becomes "0", which ParseTime() turns
// back into an unset time.
std::string TimeText(TimePoint t) {
  return std::to_string(std::chrono::duration_cast<std::chrono::seconds>(t.time_since_epoch()).count());
}

// Stored times are whole seconds since the epoch; anything a clock of
// nanoseconds cannot hold (a tampered file) reads as no time at all.
TimePoint ParseTime(const std::string& text) {
  constexpr long long limit = 5'000'000'000;  // about year 2128; the clock's nanoseconds end in 2262
  try {
    long long seconds = std::stoll(text);
    if (seconds < -limit || seconds > limit) return TimePoint{};
    return TimePoint(std::chrono::seconds(seconds));
  } catch (...) {
    return TimePoint{};
  }
}

bool AddressUsable(const std::string& address) {
  return address.starts_with("http://") || address.starts_with("https://");
}
}  // namespace

RemoteConfig::RemoteConfig(HttpClient& h, SettingsStore& p, std::string a, Clock c)
    : http(h), persist(p), address(std::move(a)), clock(std::move(c)) {
  if (!clock) clock = [] { return WallClock::Now(); };
  std::string error;
  // Fetched values are restored as well as active ones, so a download saved on one run can still
  // be activated on the next. An unreadable text leaves its map empty, and the other is still
  // tried.
  for (auto [key, target] : {std::pair{"active", &active}, std::pair{"fetched", &fetched}}) {
    std::string text = persist.GetString(key, "");
    if (!text.empty() && !ParseValues(text, *target, error))
      Log::Error(std::string("remote config: stored ") + key + " values unreadable (" + error + "); ignored");
  }
  std::string last = persist.GetString("lastFetchTime", "");
  if (!last.empty()) info.lastFetchTime = ParseTime(last);
  std::string throttled = persist.GetString("throttledUntil", "");
  // A throttle stored by an older build (or a tampered file) is held to a day too.
  if (!throttled.empty()) info.throttledUntil = std::min(ParseTime(throttled), clock() + maxThrottle);
}

RemoteConfig::~RemoteConfig() {
  // The request's callback captures this, so it must not run once the object is gone.
  if (fetchInFlight) http.Cancel(request);
}

void RemoteConfig::CheckAndFixAvailability(std::function<void(RemoteConfigAvailability)> done) {
  auto result = AddressUsable(address) || address.empty() ? RemoteConfigAvailability::Available
                                                          : RemoteConfigAvailability::UnavailableNoAddress;
  // The answer is fixed at the call; a SetAddress() before the next Poll() does not alter it.
  queued.push_back([done = std::move(done), result] {
    if (done) done(result);
  });
}

void RemoteConfig::SetDefaults(std::map<std::string, std::string> values, std::function<void()> done) {
  defaults = std::move(values);
  queued.push_back([done = std::move(done)] {
    if (done) done();
  });
}

void RemoteConfig::Fetch(std::chrono::seconds cacheLifetime, std::function<void(FetchOutcome)> done) {
  fetchCallbacks.push_back(std::move(done));
  // A call during a download joins it: its callback gets the same outcome, and its own
  // cacheLifetime is not looked at.
  if (fetchInFlight) return;
  TimePoint now = clock();
  auto failNow = [this](FetchFailureReason reason, std::string error) {
    info.status = LastFetchStatus::Failure;
    info.reason = reason;
    info.error = std::move(error);
    queued.push_back([this] { Complete(FetchOutcome::Failed); });
  };
  if (!AddressUsable(address)) return failNow(FetchFailureReason::Error, "no remote configuration address");
  // Tested before the cache, so while a throttle runs even a recent enough fetch is reported as
  // failed.
  if (now < info.throttledUntil) return failNow(FetchFailureReason::Throttled, "throttled by the server");
  // The epoch means no fetch has succeeded yet. With a lifetime of 3600 s, a fetch 3599 s old
  // completes without a request, and one 3600 s old asks the server again.
  bool fresh = info.lastFetchTime != TimePoint{} && now - info.lastFetchTime < cacheLifetime;
  if (cacheLifetime.count() > 0 && fresh) {
    info.status = LastFetchStatus::Success;
    info.reason = FetchFailureReason::None;
    info.error.clear();
    queued.push_back([this] { Complete(FetchOutcome::Completed); });
    return;
  }
  info.status = LastFetchStatus::Pending;
  fetchInFlight = true;
  HttpRequest get;
  get.url = address;
  get.maxBodyBytes = maxDocumentBytes;
  request = http.Get(std::move(get), [this](const HttpResult& r) { FinishFetch(r); });
}

void RemoteConfig::CancelFetch() {
  if (!fetchInFlight) return;
  http.Cancel(request);
  fetchInFlight = false;
  info.status = LastFetchStatus::Failure;
  info.reason = FetchFailureReason::Error;
  info.error = "cancelled";
  // Info() shows the failure at once, but the callbacks hear of the cancellation at the next
  // Poll().
  queued.push_back([this] { Complete(FetchOutcome::Cancelled); });
}

void RemoteConfig::FinishFetch(const HttpResult& r) {
  // Cleared before Complete() runs, so that a callback can start a new Fetch() instead of joining
  // the finished one. The status then counts as a failure until the success branch replaces it.
  fetchInFlight = false;
  TimePoint now = clock();
  info.status = LastFetchStatus::Failure;
  info.reason = FetchFailureReason::Error;
  if (r.kind == HttpResult::Kind::ErrorStatus && r.status == 429) {
    info.reason = FetchFailureReason::Throttled;
    info.throttledUntil = ThrottleEnd(r.retryAfter, now);
    info.error = r.error;
    // Saved so that the throttle still holds after a restart; other error statuses set none.
    Save();
  } else if (!r.Ok()) {
    info.error = r.error;
  } else if (std::map<std::string, std::string> values; !ParseValues(r.body, values, info.error)) {
    Log::Error("remote config: " + info.error + " from " + address);
  } else {
    fetched = std::move(values);
    info.status = LastFetchStatus::Success;
    info.reason = FetchFailureReason::None;
    info.error.clear();
    info.lastFetchTime = now;
    Save();
  }
  Complete(info.status == LastFetchStatus::Success ? FetchOutcome::Completed : FetchOutcome::Failed);
}

void RemoteConfig::Complete(FetchOutcome outcome) {
  // Taken out first, because a callback that calls Fetch() appends to fetchCallbacks, which must
  // neither disturb this loop nor be answered with this outcome.
  auto callbacks = std::move(fetchCallbacks);
  fetchCallbacks.clear();
  for (auto& done : callbacks)
    if (done) done(outcome);
}

void RemoteConfig::Activate(std::function<void(bool)> done) {
  queued.push_back([this, done = std::move(done)] {
    // Compared when Poll() runs this, not when Activate() was called, so a download that arrives
    // in between is included.
    bool changed = active != fetched;
    active = fetched;
    Save();
    if (done) done(changed);
  });
}

std::string RemoteConfig::GetString(const std::string& key) const {
  // A key that is active with an empty text still hides its default.
  if (auto it = active.find(key); it != active.end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return "";
}

void RemoteConfig::Poll() {
  // Work queued by these calls waits for the next Poll(), so a callback that queues again cannot
  // keep this loop going.
  auto due = std::move(queued);
  queued.clear();
  for (auto& run : due) run();
}

void RemoteConfig::Save() {
  persist.SetString("active", json(active).dump());
  persist.SetString("fetched", json(fetched).dump());
  persist.SetString("lastFetchTime", TimeText(info.lastFetchTime));
  persist.SetString("throttledUntil", TimeText(info.throttledUntil));
}

}  // namespace engine
