#include "engine/platform/RemoteConfig.h"

#ifdef __EMSCRIPTEN__
#include <time.h>
#else
#include <curl/curl.h>
#endif

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"

namespace engine {

namespace {
using json = nlohmann::json;
using TimePoint = RemoteConfig::TimePoint;

// Applies when a 429 answer has no Retry-After, or one that is neither digits nor a date curl can
// read.
constexpr std::chrono::seconds defaultThrottle{60};
// However long a server asks for, remote content is tried again within a day.
constexpr std::chrono::seconds maxThrottle{24 * 60 * 60};
constexpr std::size_t maxDocumentBytes = 1024 * 1024;

// Retry-After is either delay-seconds or an HTTP date. Both are counted in
// seconds and clamped before they become a time point: a date in year 9999
// in nanoseconds would overflow the clock.
// An HTTP date ("Sun, 06 Nov 1994 08:49:37 GMT") as seconds since 1970, or -1.
time_t HttpDate(const std::string& text) {
#ifdef __EMSCRIPTEN__
  // No libcurl in the browser; the preferred form of the date is the one servers send.
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
  return end && *end == '\0' ? timegm(&parts) : static_cast<time_t>(-1);
#else
  return curl_getdate(text.c_str(), nullptr);
#endif
}

TimePoint ThrottleEnd(const std::string& retryAfter, TimePoint now) {
  bool digits = !retryAfter.empty();
  for (char c : retryAfter) digits = digits && std::isdigit(static_cast<unsigned char>(c));
  long long delay = defaultThrottle.count();
  if (digits) {
    delay = 0;
    for (char c : retryAfter) delay = std::min<long long>(delay * 10 + (c - '0'), maxThrottle.count());
  } else if (!retryAfter.empty()) {
    time_t when = HttpDate(retryAfter);
    time_t nowSeconds = std::chrono::system_clock::to_time_t(now);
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

// What the runner makes of a fetched document: read by the game thread only
// once the work is done.
struct RemoteConfig::Received {
  std::string body;
  std::string error;
  std::shared_ptr<const Values> values;
  std::shared_ptr<const std::string> text;
};

RemoteConfig::RemoteConfig(HttpClient& h, SettingsStore& p, std::string a, Clock c, std::unique_ptr<TaskRunner> t)
    : http(h), persist(p), address(std::move(a)), clock(std::move(c)), tasks(std::move(t)) {
  if (!clock) clock = [] { return WallClock::Now(); };
  if (!tasks) tasks = MakeInlineTaskRunner();
  std::string error;
  for (auto [key, target] : {std::pair{"active", &active}, std::pair{"fetched", &fetched}}) {
    Values values;
    std::string text = persist.GetString(key, "");
    if (!text.empty() && !ParseValues(text, values, error)) {
      Log::Error(std::string("remote config: stored ") + key + " values unreadable (" + error + "); ignored");
      values.clear();
    }
    *target = std::make_shared<const Values>(std::move(values));
  }
  std::string last = persist.GetString("lastFetchTime", "");
  if (!last.empty()) info.lastFetchTime = ParseTime(last);
  std::string throttled = persist.GetString("throttledUntil", "");
  // A throttle stored by an older build (or a tampered file) is held to a day too.
  if (!throttled.empty()) info.throttledUntil = std::min(ParseTime(throttled), clock() + maxThrottle);
}

RemoteConfig::~RemoteConfig() {
  if (fetchInFlight && !answered) http.Cancel(request);
  tasks.reset();  // its writes end before the store may go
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
  if (fetchInFlight) return;
  TimePoint now = clock();
  auto failNow = [this](FetchFailureReason reason, std::string error) {
    info.status = LastFetchStatus::Failure;
    info.reason = reason;
    info.error = std::move(error);
    queued.push_back([this] { Complete(FetchOutcome::Failed); });
  };
  if (!AddressUsable(address)) return failNow(FetchFailureReason::Error, "no remote configuration address");
  if (now < info.throttledUntil) return failNow(FetchFailureReason::Throttled, "throttled by the server");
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
  answered = false;
  HttpRequest get;
  get.url = address;
  get.maxBodyBytes = maxDocumentBytes;
  request = http.Get(std::move(get), [this](const HttpResult& r) { FinishFetch(r); });
}

void RemoteConfig::CancelFetch() {
  if (!fetchInFlight || answered) return;
  http.Cancel(request);
  fetchInFlight = false;
  info.status = LastFetchStatus::Failure;
  info.reason = FetchFailureReason::Error;
  info.error = "cancelled";
  queued.push_back([this] { Complete(FetchOutcome::Cancelled); });
}

void RemoteConfig::Run(std::function<void()> work, std::function<void()> done) {
  ++tasksInFlight;
  tasks->Post(std::move(work), [this, done = std::move(done)] {
    --tasksInFlight;
    if (done) done();
  });
}

void RemoteConfig::FinishFetch(const HttpResult& r) {
  TimePoint now = clock();
  if (r.Ok()) {
    // Parsed, written out and stored on the runner, in one transaction with
    // the fetch time; the game thread only takes the finished values.
    answered = true;
    auto received = std::make_shared<Received>();
    received->body = r.body;
    std::string fetchTime = TimeText(now), throttledUntil = TimeText(info.throttledUntil);
    SettingsStore& store = persist;
    Run([received, &store, fetchTime, throttledUntil] {
          Values values;
          if (!ParseValues(received->body, values, received->error)) return;
          std::string().swap(received->body);
          auto text = std::make_shared<const std::string>(json(values).dump(-1, ' ', false, json::error_handler_t::replace));
          store.SetStrings({{"fetched", *text}, {"lastFetchTime", fetchTime}, {"throttledUntil", throttledUntil}});
          received->values = std::make_shared<const Values>(std::move(values));
          received->text = std::move(text);
        },
        [this, received, now] { FinishParse(*received, now); });
    return;
  }
  fetchInFlight = false;
  info.status = LastFetchStatus::Failure;
  info.reason = FetchFailureReason::Error;
  info.error = r.error;
  // A warning, not an error: a tablet out of reach of the network is an
  // ordinary day, and the values in use go on serving.
  Log::Warning("remote config: " + r.error + " from " + address + "; the values in use stand");
  if (r.kind == HttpResult::Kind::ErrorStatus && r.status == 429) {
    info.reason = FetchFailureReason::Throttled;
    info.throttledUntil = ThrottleEnd(r.retryAfter, now);
    StoreTimes();
  }
  Complete(FetchOutcome::Failed);
}

void RemoteConfig::FinishParse(const Received& received, TimePoint now) {
  fetchInFlight = answered = false;
  if (!received.values) {
    info.status = LastFetchStatus::Failure;
    info.reason = FetchFailureReason::Error;
    info.error = received.error;
    Log::Error("remote config: " + info.error + " from " + address);
    Complete(FetchOutcome::Failed);
    return;
  }
  // The values replaced are freed on the runner, not in this frame.
  Run([retired = std::exchange(fetched, received.values)] {});
  fetchedText = received.text;
  info.status = LastFetchStatus::Success;
  info.reason = FetchFailureReason::None;
  info.error.clear();
  info.lastFetchTime = now;
  Complete(FetchOutcome::Completed);
}

void RemoteConfig::StoreTimes() {
  SettingsStore& store = persist;
  Run([&store, fetchTime = TimeText(info.lastFetchTime), throttledUntil = TimeText(info.throttledUntil)] {
    store.SetStrings({{"lastFetchTime", fetchTime}, {"throttledUntil", throttledUntil}});
  });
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
    bool changed = active != fetched && *active != *fetched;
    if (changed) {
      // Stored as this run fetched it, or written out again on the runner
      // when the fetched values came from the store.
      SettingsStore& store = persist;
      Run([&store, values = fetched, text = fetchedText, retired = active] {
        store.SetString("active", text ? *text : json(*values).dump(-1, ' ', false, json::error_handler_t::replace));
      });
      active = fetched;
    }
    if (done) done(changed);
  });
}

std::string RemoteConfig::GetString(const std::string& key) const {
  if (auto it = active->find(key); it != active->end()) return it->second;
  if (auto it = defaults.find(key); it != defaults.end()) return it->second;
  return "";
}

void RemoteConfig::Poll() {
  tasks->Poll();
  auto due = std::move(queued);
  queued.clear();
  for (auto& run : due) run();
}

}  // namespace engine
