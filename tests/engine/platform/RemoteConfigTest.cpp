/*
 * Runs RemoteConfig against a real loopback HTTP server, and against a scripted client where no
 * network is needed. A value travels from the server into the fetched set, becomes readable
 * through GetString once activated, and is kept in a settings store that a later RemoteConfig
 * starts from. Completions come from Poll, so the helpers pump the client and the config together.
 * The clock is passed in, which lets the tests check throttling and cache ages to the second
 * without waiting.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/ScriptedHttpClient.h"
#include "engine/platform/SqliteSettingsStore.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using test::PumpUntil;
using TimePoint = std::chrono::system_clock::time_point;

const TimePoint t0 = std::chrono::system_clock::from_time_t(2'000'000'000);  // Wed, 18 May 2033 03:33:20 GMT

// {"a":[[[...]]]}: small, but deeper than any recursive walk of it survives.
std::string DeepDocument(int depth) {
  return R"({"a":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
}

void Routes(httplib::Server& s) {
  // The handler copies status, body and retryAfter because it runs on the server's side long after
  // this function has returned; a capture by reference would dangle.
  auto reply = [&s](const char* path, int status, std::string body, std::string retryAfter = {}) {
    s.Get(path, [=](const httplib::Request&, httplib::Response& r) {
      r.status = status;
      if (!retryAfter.empty()) r.set_header("Retry-After", retryAfter);
      r.set_content(body, "application/json");
    });
  };
  reply("/config", 200, R"({"config_test_string":"from server","more_game_list":{"moreDatas":[]}})");
  reply("/malformed", 200, R"({"config_test_string": "cut off)");
  reply("/not-object", 200, R"(["a","b"])");
  reply("/fail", 500, "oops");
  reply("/busy", 429, "", "120");
  reply("/busy-date", 429, "", "Wed, 18 May 2033 05:33:20 GMT");
  reply("/busy-bare", 429, "");
  reply("/busy-far-date", 429, "", "Fri, 31 Dec 9999 23:59:59 GMT");
  reply("/busy-decades", 429, "", "999999999");
  // Forty nines do not fit in a 64-bit integer, so this covers a delay too large to parse, while
  // the 999999999 above does fit and means about 31 years.
  reply("/busy-digits", 429, "", std::string(40, '9'));
  reply("/deep", 200, DeepDocument(100'000));
}

// Members are destroyed in reverse order, so the client goes before the server it talks to. The
// clock given to a config by Make reads now through this, so a test moves time by assigning now,
// and such a config must not outlive the fixture.
class RemoteConfigLoopback : public ::testing::Test {
 protected:
  // Configs made here share the client and persist, so what one stores is there for the next
  // unless the test replaces persist first.
  std::unique_ptr<RemoteConfig> Make(const std::string& path) {
    auto rc = std::make_unique<RemoteConfig>(client, persist, server.Url(path), [this] { return now; });
    rc->SetDefaults({{"config_test_string", "default local string"}, {"more_game_list", "local list"}});
    return rc;
  }
  // Pumps both objects, since the client moves the transfer along and rc.Poll delivers the
  // outcome. If the rounds run out the result is an empty optional, which compares unequal to any
  // FetchOutcome. The default cache of 0s asks for a new answer whatever the age of the last one.
  std::optional<FetchOutcome> FetchNow(RemoteConfig& rc, std::chrono::seconds cache = 0s) {
    std::optional<FetchOutcome> outcome;
    rc.Fetch(cache, [&](FetchOutcome o) { outcome = o; });
    EXPECT_TRUE(PumpUntil(client, [&] { return outcome.has_value(); }, [&] { rc.Poll(); }));
    return outcome;
  }
  // A single Poll has to be enough for the confirmation. False means that nothing changed, or that
  // no confirmation came.
  bool ActivateNow(RemoteConfig& rc) {
    std::optional<bool> changed;
    rc.Activate([&](bool c) { changed = c; });
    EXPECT_FALSE(changed) << "activation confirms on a later Poll";
    rc.Poll();
    return changed.value_or(false);
  }

  LoopbackServer server{Routes};
  CurlHttpClient client;
  MemorySettingsStore persist;
  TimePoint now = t0;
};

TEST_F(RemoteConfigLoopback, FetchedValuesApplyOnlyOnceActivatedAndPersistAcrossRuns) {
  test::TempDir dir;
  SqliteSettingsStore disk(dir.Path(), "remote-config.db");
  {
    // The inner block ends this config before the next one starts, so what nextRun returns without
    // a fetch or an activation must have come from the database file.
    RemoteConfig rc(client, disk, server.Url("/config"), [this] { return now; });
    rc.SetDefaults({{"config_test_string", "default local string"}});
    EXPECT_EQ(FetchNow(rc), FetchOutcome::Completed);
    EXPECT_EQ(rc.Info().status, LastFetchStatus::Success);
    EXPECT_EQ(rc.Info().lastFetchTime, t0);
    EXPECT_EQ(rc.GetString("config_test_string"), "default local string") << "not active before activation";
    EXPECT_TRUE(ActivateNow(rc));
    EXPECT_EQ(rc.GetString("config_test_string"), "from server");
    EXPECT_EQ(rc.GetString("more_game_list"), R"({"moreDatas":[]})") << "a non-text value keeps its JSON text";
    EXPECT_EQ(rc.GetString("unknown"), "");
    EXPECT_FALSE(ActivateNow(rc)) << "nothing new to activate";
  }
  SqliteSettingsStore reopened(dir.Path(), "remote-config.db");
  RemoteConfig nextRun(client, reopened, server.Url("/config"));
  EXPECT_EQ(nextRun.GetString("config_test_string"), "from server");
  EXPECT_EQ(nextRun.Info().lastFetchTime, t0);
}

TEST_F(RemoteConfigLoopback, FailedFetchesReportTheirReasonAndKeepTheActiveValues) {
  struct Case {
    std::string path;
    FetchFailureReason reason;
    TimePoint throttledUntil;
    bool logsError;
  };
  // Expected times count from t0, where now stays throughout: a delay of 120 gives t0 + 120s, the
  // HTTP date 05:33:20 is two hours after 03:33:20, and a 429 with no Retry-After gets 60 seconds.
  // Cases that are not throttled expect an empty time point. An error is logged where a 200 answer
  // has an unusable body, not for a 429 or 500 status.
  const Case cases[] = {
      {"/busy", FetchFailureReason::Throttled, t0 + 120s, false},
      {"/busy-date", FetchFailureReason::Throttled, t0 + 2h, false},
      {"/busy-bare", FetchFailureReason::Throttled, t0 + 60s, false},
      // However long the server asks for, we try again within a day.
      {"/busy-far-date", FetchFailureReason::Throttled, t0 + 24h, false},
      {"/busy-decades", FetchFailureReason::Throttled, t0 + 24h, false},
      {"/busy-digits", FetchFailureReason::Throttled, t0 + 24h, false},
      {"/deep", FetchFailureReason::Error, {}, true},
      {"/fail", FetchFailureReason::Error, {}, false},
      {"/malformed", FetchFailureReason::Error, {}, true},
      {"/not-object", FetchFailureReason::Error, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Each case needs a new store, because a throttle time saved by /busy would still be in force
    // at t0 and the next config would fail without asking the server.
    persist = MemorySettingsStore{};
    LogCapture log;
    auto rc = Make(c.path);
    EXPECT_EQ(FetchNow(*rc), FetchOutcome::Failed);
    EXPECT_EQ(rc->Info().status, LastFetchStatus::Failure);
    EXPECT_EQ(rc->Info().reason, c.reason);
    EXPECT_EQ(rc->Info().throttledUntil, c.throttledUntil);
    EXPECT_FALSE(rc->Info().error.empty());
    EXPECT_EQ(!log.Errors().empty(), c.logsError);
    ActivateNow(*rc);
    EXPECT_EQ(rc->GetString("config_test_string"), "default local string");
  }
}

TEST_F(RemoteConfigLoopback, ThrottlingAndTheCacheLifetimeSpareTheServer) {
  auto busy = Make("/busy");
  FetchNow(*busy);
  int hits = server.Hits();
  EXPECT_EQ(FetchNow(*busy), FetchOutcome::Failed);
  EXPECT_EQ(busy->Info().reason, FetchFailureReason::Throttled);
  EXPECT_EQ(server.Hits(), hits) << "no request while throttled";

  persist = MemorySettingsStore{};
  auto rc = Make("/config");
  EXPECT_EQ(FetchNow(*rc), FetchOutcome::Completed);
  hits = server.Hits();
  // The last fetch is now 10 seconds old: under a lifetime of 3600 seconds it is reused and still
  // reports Completed, under 0 it is not.
  now = t0 + 10s;
  EXPECT_EQ(FetchNow(*rc, 3600s), FetchOutcome::Completed);
  EXPECT_EQ(server.Hits(), hits) << "a young fetch is reused";
  EXPECT_EQ(FetchNow(*rc, 0s), FetchOutcome::Completed);
  EXPECT_EQ(server.Hits(), hits + 1) << "lifetime 0 always asks the server";
  EXPECT_EQ(rc->Info().lastFetchTime, t0 + 10s);
}

// A store that notes each write: the keys written together, and the thread.
class WatchedStore final : public SettingsStore {
 public:
  struct Write {
    std::vector<std::string> keys;
    std::thread::id thread;
  };
  std::int32_t GetInt(std::string_view key, std::int32_t def) override { return inner.GetInt(key, def); }
  void SetInt(std::string_view key, std::int32_t value) override {
    Note({std::string(key)});
    inner.SetInt(key, value);
  }
  std::string GetString(std::string_view key, std::string_view def) override { return inner.GetString(key, def); }
  void SetString(std::string_view key, std::string_view value) override {
    Note({std::string(key)});
    inner.SetString(key, value);
  }
  // The batch is noted as one Write however many pairs it holds, and after the values have reached
  // inner, so a batch seen by the test already has its data in place.
  void SetStrings(const std::vector<std::pair<std::string, std::string>>& values) override {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values) {
      keys.push_back(key);
      inner.SetString(key, value);
    }
    Note(std::move(keys));
  }
  bool HasKey(std::string_view key) override { return inner.HasKey(key); }
  void DeleteKey(std::string_view key) override { inner.DeleteKey(key); }
  SettingsEntries Entries() override { return inner.Entries(); }
  void Flush() override {}
  std::vector<Write> Writes() {
    std::lock_guard lock(mutex);
    return writes;
  }

 private:
  void Note(std::vector<std::string> keys) {
    std::lock_guard lock(mutex);
    writes.push_back({std::move(keys), std::this_thread::get_id()});
  }
  MemorySettingsStore inner;
  std::mutex mutex;
  std::vector<Write> writes;
};

// A large document parsed and stored in the frame stalls the game: the shipped
// wiring hands both to a worker, stores a fetch in one write, and writes the
// active values only when activation changed them.
TEST_F(RemoteConfigLoopback, AFetchIsStoredInOneWriteOffTheGameThreadAndActivationWritesOnlyAChange) {
  WatchedStore store;
  const auto game = std::this_thread::get_id();
  using Keys = std::vector<std::string>;
  {
    RemoteConfig rc(client, store, server.Url("/config"), [this] { return now; }, MakeWorkerTaskRunner());
    // Waits for the worker to finish storing. Without it Writes could be read too early and the
    // counts below would depend on timing.
    auto settle = [&] { EXPECT_TRUE(PumpUntil(client, [&] { return !rc.Storing(); }, [&] { rc.Poll(); })); };
    std::thread::id completedOn;
    std::optional<FetchOutcome> outcome;
    rc.Fetch(0s, [&](FetchOutcome o) {
      outcome = o;
      completedOn = std::this_thread::get_id();
    });
    ASSERT_TRUE(PumpUntil(client, [&] { return outcome.has_value(); }, [&] { rc.Poll(); }));
    EXPECT_EQ(outcome, FetchOutcome::Completed);
    EXPECT_EQ(completedOn, game) << "completions arrive on the game thread";
    settle();
    auto writes = store.Writes();
    ASSERT_EQ(writes.size(), 1u) << "one write per fetch";
    EXPECT_EQ(writes[0].keys, (Keys{"fetched", "lastFetchTime", "throttledUntil"}));
    EXPECT_NE(writes[0].thread, game);

    EXPECT_TRUE(ActivateNow(rc));
    EXPECT_EQ(rc.GetString("config_test_string"), "from server") << "active at once, stored behind";
    settle();
    writes = store.Writes();
    ASSERT_EQ(writes.size(), 2u);
    EXPECT_EQ(writes[1].keys, Keys{"active"});
    EXPECT_NE(writes[1].thread, game);

    EXPECT_FALSE(ActivateNow(rc));
    // The clock moves so that the third write carries a new lastFetchTime, t0 + 10s, though the
    // document is the same; nextRun checks that time at the end.
    now += 10s;
    EXPECT_EQ(FetchNow(rc), FetchOutcome::Completed);  // the same document again
    EXPECT_FALSE(ActivateNow(rc));
    settle();
    writes = store.Writes();
    ASSERT_EQ(writes.size(), 3u) << "an activation that changes nothing writes nothing";
    EXPECT_EQ(writes[2].keys, (Keys{"fetched", "lastFetchTime", "throttledUntil"}));
    // Destroyed with its last write possibly still on the worker: it is not lost.
    ActivateNow(rc);
  }
  RemoteConfig nextRun(client, store, server.Url("/config"));
  EXPECT_EQ(nextRun.GetString("config_test_string"), "from server");
  EXPECT_EQ(nextRun.Info().lastFetchTime, t0 + 10s);
}

TEST(RemoteConfig, HostileStoredValuesAreIgnoredAndTheGameStarts) {
  ScriptedHttpClient http;
  MemorySettingsStore persist;
  persist.SetString("active", DeepDocument(100'000));
  persist.SetString("fetched", DeepDocument(100'000));
  // This lies 999,999,999 seconds past t0 and is cut to the same one-day limit that applies to a
  // server's Retry-After.
  persist.SetString("throttledUntil", "2999999999");      // 31 years after t0
  // In nanoseconds this is about 1.0e19, more than the 9.2e18 a signed 64-bit count can hold, so
  // the value is dropped and the time point stays empty.
  persist.SetString("lastFetchTime", "9999999999");  // year 2286: past what the clock holds
  LogCapture log;
  RemoteConfig rc(http, persist, "http://127.0.0.1:9/config", [] { return t0; });
  rc.SetDefaults({{"a", "default"}});
  EXPECT_EQ(rc.GetString("a"), "default");
  EXPECT_TRUE(log.Contains("stored active values unreadable (nested deeper than"));
  EXPECT_EQ(rc.Info().throttledUntil, t0 + 24h);
  EXPECT_EQ(rc.Info().lastFetchTime, TimePoint{});
}

TEST(RemoteConfig, AvailabilityAndConfirmationsArriveOnPoll) {
  ScriptedHttpClient http;
  MemorySettingsStore persist;
  RemoteConfig none(http, persist, "");  // offline: works from its defaults
  RemoteConfig bad(http, persist, "ftp://127.0.0.1/config");
  RemoteConfig some(http, persist, "http://127.0.0.1:9/config");
  std::vector<RemoteConfigAvailability> seen;
  bool defaultsDone = false;
  none.CheckAndFixAvailability([&](RemoteConfigAvailability a) { seen.push_back(a); });
  bad.CheckAndFixAvailability([&](RemoteConfigAvailability a) { seen.push_back(a); });
  some.CheckAndFixAvailability([&](RemoteConfigAvailability a) { seen.push_back(a); });
  some.SetDefaults({{"k", "v"}}, [&] { defaultsDone = true; });
  EXPECT_TRUE(seen.empty());
  none.Poll();
  bad.Poll();
  some.Poll();
  EXPECT_EQ(seen, (std::vector{RemoteConfigAvailability::Available, RemoteConfigAvailability::UnavailableNoAddress,
                               RemoteConfigAvailability::Available}));
  std::optional<FetchOutcome> offline;
  none.Fetch(std::chrono::seconds(0), [&](FetchOutcome o) { offline = o; });
  none.Poll();
  EXPECT_EQ(offline, FetchOutcome::Failed);
  // This has to be checked before some.Fetch below, because the three configs share one client.
  EXPECT_TRUE(http.Requests().empty()) << "no address: nothing leaves the machine";
  EXPECT_TRUE(defaultsDone);
  EXPECT_EQ(some.GetString("k"), "v");

  std::optional<FetchOutcome> outcome;
  some.Fetch(std::chrono::seconds(0), [&](FetchOutcome o) { outcome = o; });
  EXPECT_EQ(some.Info().status, LastFetchStatus::Pending);
  // Fetch sets Pending at once, but the cancelled outcome is read after a Poll. The client is
  // polled as well, to show that nothing late replaces Cancelled.
  some.CancelFetch();
  some.Poll();
  http.Poll();
  EXPECT_EQ(outcome, FetchOutcome::Cancelled);
}

}  // namespace
}  // namespace engine
