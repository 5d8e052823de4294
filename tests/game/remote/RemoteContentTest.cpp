// The remote configuration at start-up and the more-games list it carries:
// offline by default with nothing sent, and against a real loopback server
// through the faults a server can have, the last good list kept each time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/platform/ScriptedHttpClient.h"
#include "game/remote/DataManager.h"
#include "game/remote/MoreGameData.h"
#include "game/remote/RemoteConfigManager.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
namespace fs = std::filesystem;
using engine::test::LoopbackServer;
using game::DataManager;
using game::FetchStatus;
using shelltest::ShellGame;

// GameList(2) holds "Game 0" and "Game 1", numbered from 0, with links ending in the same number.
std::string GameList(int games) {
  game::RootData root;
  for (int i = 0; i < games; ++i)
    root.moreDatas.push_back({"Game " + std::to_string(i), "asset:props/star", "https://store.example.invalid/" + std::to_string(i)});
  return game::ToJson(root);
}

// Reads the list of the current DataManager, so a scene that creates it must have been loaded
// before.
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (const auto& d : DataManager::instance->rootData.moreDatas) out.push_back(d.name);
  return out;
}

TEST(RemoteContent, OfflineByDefaultTheBundledListArrivesAtBothStagesAndNothingIsSent) {
  testsupport::TestGameOptions scripted;
  scripted.scriptedHttp = true;  // records every request; answers none
  ShellGame s(scripted);
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  // Stops 0.1 s short of the service's start, so None is still certain; the wait of up to 1 s that
  // follows carries the run past it.
  s.game.RunSeconds(2.9f);
  EXPECT_EQ(DataManager::GetFetchStatus(), FetchStatus::None) << "the service starts 3 s in";
  ASSERT_TRUE(s.game.RunUntil([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }, 1.f));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Tiny Farm", "Tiny Kitchen", "Tiny Sea", "Tiny Garage"}));
  EXPECT_EQ(s.Count("RemoteConfig configured and ready!"), 1);
  EXPECT_EQ(s.Count("Fetch encountered an error."), 1);
  EXPECT_EQ(s.Count("Fetch failed for unknown reason"), 1);
  // The cast holds only because scriptedHttp was set in the options above. The empty request list
  // shows that the fetch failed without asking anyone.
  auto& http = static_cast<engine::ScriptedHttpClient&>(*engine::Platform().http);
  EXPECT_TRUE(http.Requests().empty());
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

// What the server does with the fetch, and what the run must end with.
struct Fault {
  // Becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores, as GoogleTest requires.
  const char* name;
  std::function<void(httplib::Server&)> routes;
  // When set, the game is pointed at a closed port; the loopback server is still built but not
  // asked.
  bool deadServer;
  std::vector<std::string> listAtFetch;  // the bundled list when the fetch brings nothing usable
  const char* logLine;
};

// The same four names the offline run ends with, in the same order.
const std::vector<std::string> kBundled{"Tiny Farm", "Tiny Kitchen", "Tiny Sea", "Tiny Garage"};

// The list goes in as a string value, not as nested JSON. A broken list therefore still leaves a
// valid document around it, which lets the cases below tell a bad document from a bad list.
std::string ConfigWith(const std::string& list) {
  nlohmann::json doc;
  doc["config_test_string"] = "from the server";
  doc["more_game_list"] = list;
  return doc.dump();
}

class RemoteFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(RemoteFaults, TheFetchEndsTheStagesAndKeepsTheLastGoodList) {
  const Fault& fault = GetParam();
  LoopbackServer server(fault.routes);
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  // Set after Boot has loaded but before any frame runs, well ahead of the service's start 3 s in,
  // so the first fetch already uses it.
  engine::Platform().remoteConfig->SetAddress(fault.deadServer ? "http://127.0.0.1:" + std::to_string(engine::test::ClosedPort()) + "/config"
                                                               : server.Url("/config"));
  long framesBefore = 0;
  ASSERT_TRUE(s.RunUntilAnswered([&] {
    // Overwritten at each poll while the status is None, so it ends up as the last frame count
    // seen before the first stage. A higher count at the end shows that frames ran between the
    // two.
    if (DataManager::GetFetchStatus() == FetchStatus::None) framesBefore = s.game.World().Time().frameCount;
    return DataManager::GetFetchStatus() == FetchStatus::Fetch;
  }));
  EXPECT_EQ(s.Scene(), "Home") << "frames went on while the server was asked";
  EXPECT_GT(s.game.World().Time().frameCount, framesBefore);
  EXPECT_EQ(Names(), fault.listAtFetch);
  // At least once, since a line may also be logged more than once in a run.
  EXPECT_GE(s.Count(fault.logLine), 1) << fault.logLine;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteFaults,
    ::testing::Values(
        Fault{"Good", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  r.set_content(ConfigWith(GameList(2)), "application/json");
                });
              }, false, {"Game 0", "Game 1"}, "Fetch completed successfully!"},
        Fault{"Dead", [](httplib::Server&) {}, true, kBundled, "Fetch failed for unknown reason"},
        Fault{"Slow", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // Holds the answer back for 600 ms of real time, so the game has to keep running
                  // frames while the request is open.
                  std::this_thread::sleep_for(std::chrono::milliseconds(600));
                  r.set_content(ConfigWith(GameList(1)), "application/json");
                });
              }, false, {"Game 0"}, "Fetch completed successfully!"},
        Fault{"ServerError", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
              }, false, kBundled, "Fetch failed for unknown reason"},
        Fault{"Throttled", [](httplib::Server& sv) {
                // A 429 ends with a different log line from the plain 500 above, so the two kinds
                // of refusal are told apart.
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  r.status = 429;
                  r.set_header("Retry-After", "120");
                });
              }, false, kBundled, "Fetch encountered an error."},
        Fault{"MalformedDocument", [](httplib::Server& sv) {
                // The text breaks off inside a key, so the document itself cannot be parsed and no
                // list is reached.
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"more_game", "application/json"); });
              }, false, kBundled, "Fetch encountered an error."},
        Fault{"MalformedList", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // The document is valid and moreDatas is present, but it is a number; the
                  // refusal has to come from the list reader, as its log line shows.
                  r.set_content(ConfigWith("{\"moreDatas\": 7}"), "application/json");
                });
              }, false, kBundled, " Bi Ex no \"moreDatas\" list"},
        Fault{"OversizedList", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // One game over the limit of 40, with each entry well formed, so only the count
                  // can be the reason.
                  r.set_content(ConfigWith(GameList(static_cast<int>(game::kMaxGames) + 1)), "application/json");
                });
              }, false, kBundled, " Bi Ex 41 games, more than 40"},
        Fault{"DeepList", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // The brackets are balanced, 20000 each way, so the text is valid JSON and is
                  // refused for its depth alone, far beyond the 8 levels allowed.
                  r.set_content(ConfigWith("{\"moreDatas\": " + std::string(20000, '[') + std::string(20000, ']') + "}"),
                                "application/json");
                });
              }, false, kBundled, " Bi Ex nested deeper than 8 levels"}),
    [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(RemoteContent, ThrottlingLogsItsEndAndActivatedValuesOutliveTheRun) {
  LoopbackServer good([](httplib::Server& sv) {
    sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(ConfigWith(GameList(3)), "application/json");
    });
  });
  // The process id keeps test processes running side by side out of each other's folder. It is
  // cleared first because an id can come round again and the first run must start without stored
  // values.
  fs::path folder = fs::temp_directory_path() / ("tinyday-remote-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  testsupport::TestGameOptions onFolder;
  onFolder.dataDir = folder;
  {
    // The inner block ends this game before the second one starts, so the second can only know the
    // values through the shared folder.
    ShellGame s(onFolder);
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    engine::Platform().remoteConfig->SetAddress(good.Url("/config"));
    ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }));
    // The first run is not ended until the log also reports the fetched data as loaded, since the
    // second run depends on it.
    ASSERT_TRUE(s.RunUntilAnswered([&] { return s.game.Log().Contains("Remote data loaded and ready (last fetch time "); }));
  }
  LoopbackServer throttled([](httplib::Server& sv) {
    sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
      r.status = 429;
      r.set_header("Retry-After", "3600");
    });
  });
  {
    ShellGame s(onFolder);
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    engine::Platform().remoteConfig->SetAddress(throttled.Url("/config"));
    // The Default stage comes before the fetch is answered. Three names at this point can only be
    // the stored ones: the bundled list has four, and this server sends no list.
    ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Default; }));
    EXPECT_EQ(Names().size(), 3u) << "the values activated last run stand from the first stage";
    ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }));
    EXPECT_TRUE(s.game.Log().Contains("Fetch throttled until "));
    EXPECT_EQ(Names().size(), 3u);
  }
  // Both games are gone by now, so nothing still uses the folder.
  fs::remove_all(folder);
}

TEST(RemoteContent, TheListReaderRefusesWhatIsNotAListAndReadsMissingTextsAsEmpty) {
  struct Case {
    std::string text;
    bool ok;
    std::size_t games;
  };
  const std::vector<Case> cases{
      {R"({"moreDatas": []})", true, 0},
      {R"({"moreDatas": [{"name": "A"}, {"name": 3, "uri": "u", "uriLink": "l"}]})", true, 2},
      {R"([])", false, 0},
      {R"({"moreDatas": [1]})", false, 0},
      {"", false, 0},
      {std::string(game::kMaxListBytes + 1, ' '), false, 0},
  };
  for (const auto& c : cases) {
    game::RootData root;
    // The entry put in beforehand tells the outcomes apart: a refused text leaves size 1, while
    // the accepted list of two gives 2 and not 3, because it replaces the old entries.
    root.moreDatas.push_back({"kept", "", ""});
    std::string error;
    // The text is cut to 60 characters so that a failure on the oversized case does not flood the
    // output.
    EXPECT_EQ(game::ParseRootData(c.text, root, error), c.ok) << c.text.substr(0, 60);
    EXPECT_EQ(root.moreDatas.size(), c.ok ? c.games : 1u) << "a refused list leaves the old one: " << c.text.substr(0, 60);
  }
  game::RootData mixed;
  std::string error;
  // A value of the wrong type empties only its own field: the name 3 is read as empty text while
  // both addresses of the entry are kept.
  ASSERT_TRUE(game::ParseRootData(R"({"moreDatas": [{"name": 3, "uri": "u", "uriLink": "l"}]})", mixed, error));
  EXPECT_EQ(mixed.moreDatas[0].name, "");
  EXPECT_EQ(game::ToJson(mixed), R"({"moreDatas":[{"name":"","uri":"u","uriLink":"l"}]})");

  // The largest list the reader takes, written back, still reads: forty entries
  // of the longest name (all escapes when written) and the longest addresses.
  game::RootData big;
  for (std::size_t i = 0; i < game::kMaxGames; ++i)
    big.moreDatas.push_back({std::string(game::kMaxNameLength, '\x01'), std::string(game::kMaxAddressLength, 'a'),
                             std::string(game::kMaxAddressLength, 'b')});
  game::RootData again;
  ASSERT_TRUE(game::ParseRootData(game::ToJson(big), again, error)) << error;
  EXPECT_EQ(again.moreDatas.size(), game::kMaxGames);
  EXPECT_EQ(again.moreDatas[0].uri, big.moreDatas[0].uri);
  // Unusable addresses empty their fields but do not refuse the list, so the entry is still there
  // to be checked. `again` held forty games until now, and entry 0 is the new one.
  ASSERT_TRUE(game::ParseRootData(R"({"moreDatas": [{"uri": "http://a b", "uriLink": "javascript:\"x\""}]})", again, error));
  EXPECT_EQ(again.moreDatas[0].uri, "") << "no usable address holds a space";
  EXPECT_EQ(again.moreDatas[0].uriLink, "");
}

}  // namespace
