#pragma once
// RemoteConfig: remote configuration, text values by key with local defaults, fetched from an address.
//
// Remote configuration: text values by key, with local defaults, fetched as one
// JSON object of texts from a configured address. Fetched values take effect only
// when activated; activated values persist in the given store across runs. All
// completions run on the game thread, from this service's Poll().
//
// A document may be as large as 1 MB: parsing it, writing it out again and
// storing it take longer than a frame, so they run on a TaskRunner, and each
// fetch is stored in one transaction. While the service lives, its store is
// its own: nothing else may use it (the runner writes to it).
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TaskRunner.h"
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
  using TimePoint = std::chrono::system_clock::time_point;
  using Clock = std::function<TimePoint()>;

  // `persist` holds the activated values; give it a store of its own (for
  // example a SqliteSettingsStore on "remote-config.db"). Parsing and storing
  // run on `tasks` (the game gives it a worker thread); without one they run
  // inline, within the same Poll, frame for frame the same on every run.
  RemoteConfig(HttpClient& http, SettingsStore& persist, std::string address, Clock clock = {},
               std::unique_ptr<TaskRunner> tasks = {});
  // Cancels a fetch in flight without calling back, and waits for the writes
  // already handed to the runner: what was fetched and activated is stored.
  ~RemoteConfig();
  RemoteConfig(const RemoteConfig&) = delete;
  RemoteConfig& operator=(const RemoteConfig&) = delete;

  // Available when an http or https address is configured, or none at all.
  void CheckAndFixAvailability(std::function<void(RemoteConfigAvailability)> done);
  void SetDefaults(std::map<std::string, std::string> defaults, std::function<void()> done = {});
  // Fetches unless the last successful fetch is younger than the cache lifetime
  // (0 = always ask the server) or the server's throttling is still running.
  void Fetch(std::chrono::seconds cacheLifetime, std::function<void(FetchOutcome)> done);
  // A fetch whose document has arrived is past cancelling: it completes.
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
  // True while a fetched document is being parsed or values are being stored.
  bool Storing() const { return tasksInFlight > 0; }

 private:
  using Values = std::map<std::string, std::string>;
  struct Received;

  void FinishFetch(const HttpResult& result);
  void FinishParse(const Received& received, TimePoint now);
  void Complete(FetchOutcome outcome);
  // Hands `work` to the runner; `done` (on the game thread) ends it.
  void Run(std::function<void()> work, std::function<void()> done = {});
  void StoreTimes();

  HttpClient& http;
  SettingsStore& persist;
  std::string address;
  Clock clock;
  Values defaults;
  // Shared, never changed once made: activation shares the fetched values,
  // and the runner can drop the old ones away from the frame.
  std::shared_ptr<const Values> fetched, active;
  std::shared_ptr<const std::string> fetchedText;  // `fetched` as stored, when this run fetched it
  FetchInfo info;
  bool fetchInFlight = false, answered = false;
  HttpRequestId request = 0;
  int tasksInFlight = 0;
  std::vector<std::function<void(FetchOutcome)>> fetchCallbacks;
  std::vector<std::function<void()>> queued;
  std::unique_ptr<TaskRunner> tasks;  // last: destroyed first, finishing its writes
};

}  // namespace engine
