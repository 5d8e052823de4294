#pragma once
// Remote configuration: text values by key, with local defaults, fetched as one
// JSON object of texts from a configured address. Fetched values take effect only
// when activated; activated values persist in the given store across runs. All
// completions run on the game thread: fetches from HttpClient::Poll(), the
// other confirmations from this service's Poll().
#include <chrono>
#include <functional>
#include <map>
#include <string>

#include "engine/platform/HttpClient.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

// With no address at all the service is available offline: the defaults and
// the values activated on earlier runs stand, and a fetch fails at once
// without a request. An address that is not http or https is unusable.
enum class RemoteConfigAvailability { Available, UnavailableNoAddress };

enum class FetchOutcome { Completed, Failed, Cancelled };
enum class LastFetchStatus { NoFetchYet, Pending, Success, Failure };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
  LastFetchStatus status = LastFetchStatus::NoFetchYet;
  FetchFailureReason reason = FetchFailureReason::None;
  std::string error;  // why it failed, for the log
  std::chrono::system_clock::time_point throttledUntil{};
  std::chrono::system_clock::time_point lastFetchTime{};  // of the last successful fetch
};

class RemoteConfig {
 public:
  using Clock = std::function<std::chrono::system_clock::time_point()>;

  // `persist` holds the activated values; give it a store of its own (for
  // example a SqliteSettingsStore on "remote-config.db").
  RemoteConfig(HttpClient& http, SettingsStore& persist, std::string address, Clock clock = {});
  ~RemoteConfig();  // cancels a fetch in flight without calling back
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // Available when an http or https address is configured, or none at all.
  void CheckAndFixAvailability(std::function<void(RemoteConfigAvailability)> done);
  void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done = {});
  // Fetches unless the last successful fetch is younger than the cache lifetime
  // (0 = always ask the server) or the server's throttling is still running.
  void Fetch(std::chrono::seconds cacheLifetime, std::function<void(FetchOutcome)> done);
  void CancelFetch();
  // Makes the last fetched values active; `done` receives whether anything changed.
  void Activate(std::function<void(bool changed)> done = {});

  const FetchInfo& Info() const { return info; }
  // Where the next fetch asks (tests point it at a loopback server).
  void SetAddress(std::string value) { address = std::move(value); }
  // The active value, else the default, else "".
  std::string GetString(const std::string& key) const;

  // Runs confirmations queued by the calls above; call once per frame.
  void Poll();

 private:
  void FinishFetch(const HttpResult& result);
  void Complete(FetchOutcome outcome);
  void Save();

  HttpClient& http;
  SettingsStore& persist;
  std::string address;
  Clock clock;
  std::map<std::string, std::string> defaults, fetched, active;
  FetchInfo info;
  bool fetchInFlight = false;
  HttpRequestId request = 0;
  std::vector<std::function<void(FetchOutcome)>> fetchCallbacks;
  std::vector<std::function<void()>> queued;
};

}  // namespace engine
