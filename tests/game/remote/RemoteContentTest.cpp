// The remote configuration at start-up and the more-games list it carries:
// offline by default with nothing sent, and against a real loopback server
// through the faults a server can have, the last good list kept each time.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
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

// Names count from "Game 0", whereas the reader's warnings count games from 1.
std::string GameList(int games) {
  game::RootData root;
  for (int i = 0; i < games; ++i)
    root.moreDatas.push_back({"Game " + std::to_string(i), "asset:props/star", "https://store.example.invalid/" + std::to_string(i)});
  return game::ToJson(root);
}

// Reads the list the running game holds now, so a scene that creates the data manager must have
// been loaded first.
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
  s.game.RunSeconds(2.9f);
  EXPECT_EQ(DataManager::GetFetchStatus(), FetchStatus::None) << "the service starts 3 s in";
  // With the 2.9 s already run, this allows up to 3.9 s, enough for the start at 3 s and both
  // stages after it.
  ASSERT_TRUE(s.game.RunUntil([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }, 1.f));
  EXPECT_EQ(Names(), (std::vector<std::string>{"Tiny Farm", "Tiny Kitchen", "Tiny Sea", "Tiny Garage"}));
  EXPECT_EQ(s.Count("RemoteConfig configured and ready!"), 1);
  EXPECT_EQ(s.Count("Fetch encountered an error."), 1);
  // With no address configured the fetch still ends through its failure messages, so the later
  // stage is reached without a server. These lines are not errors, as the last check of this test
  // shows.
  EXPECT_EQ(s.Count("Fetch failed for unknown reason"), 1);
  // The cast holds only because the options above asked for the scripted client.
  auto& http = static_cast<engine::ScriptedHttpClient&>(*engine::Platform().http);
  EXPECT_TRUE(http.Requests().empty());
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

// What the server does with the fetch, and what the run must end with.
struct Fault {
  // Becomes part of the test's name, so it must be unique in the table and made of letters and
  // digits only.
  const char* name;
  std::function<void(httplib::Server&)> routes;
  // Sends the fetch to a closed port instead of the loopback server, which still starts but is not
  // asked.
  bool deadServer;
  std::vector<std::string> listAtFetch;  // the bundled list when the fetch brings nothing usable
  const char* logLine;
};

// Must match the list bundled with the game, which the offline test above also spells out.
const std::vector<std::string> kBundled{"Tiny Farm", "Tiny Kitchen", "Tiny Sea", "Tiny Garage"};

// The list goes in as a string value, so even a broken list leaves the outer document valid. That
// separates a fault in the list from a fault in the document.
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
  // Set after the platform exists but before the service starts 3 s in; later than that, the fetch
  // would already have gone out with the empty default address.
  engine::Platform().remoteConfig->SetAddress(fault.deadServer ? "http://127.0.0.1:" + std::to_string(engine::test::ClosedPort()) + "/config"
                                                               : server.Url("/config"));
  long framesBefore = 0;
  ASSERT_TRUE(s.RunUntilAnswered([&] {
    // Overwritten on each pass while no stage has been reached, so it ends as the last frame count
    // seen before the first stage. A higher count afterwards shows that the game kept running
    // during the fetch.
    if (DataManager::GetFetchStatus() == FetchStatus::None) framesBefore = s.game.World().Time().frameCount;
    return DataManager::GetFetchStatus() == FetchStatus::Fetch;
  }));
  EXPECT_EQ(s.Scene(), "Home") << "frames went on while the server was asked";
  EXPECT_GT(s.game.World().Time().frameCount, framesBefore);
  EXPECT_EQ(Names(), fault.listAtFetch);
  // At least once rather than exactly once: the case fixes which outcome was logged, not how
  // often.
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
                  // Long enough to span many frames, yet the late answer must still be taken: the
                  // list ends as the one game served, not the bundled four.
                  std::this_thread::sleep_for(std::chrono::milliseconds(600));
                  r.set_content(ConfigWith(GameList(1)), "application/json");
                });
              }, false, {"Game 0"}, "Fetch completed successfully!"},
        Fault{"ServerError", [](httplib::Server& sv) {
                // An error status ends with the same log line as a server that cannot be reached.
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) { r.status = 500; });
              }, false, kBundled, "Fetch failed for unknown reason"},
        Fault{"Throttled", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // Unlike the 500 above, this status is reported as an error of the fetch and not
                  // as an unknown failure.
                  r.status = 429;
                  r.set_header("Retry-After", "120");
                });
              }, false, kBundled, "Fetch encountered an error."},
        Fault{"MalformedDocument", [](httplib::Server& sv) {
                // The status is a success but the text breaks off inside a key, so the document
                // itself cannot be parsed.
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) { r.set_content("{\"more_game", "application/json"); });
              }, false, kBundled, "Fetch encountered an error."},
        Fault{"MalformedList", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // The document is good and only the list inside is wrong, so the expected line
                  // comes from the list reader and not from the fetch.
                  r.set_content(ConfigWith("{\"moreDatas\": 7}"), "application/json");
                });
              }, false, kBundled, " Bi Ex no \"moreDatas\" list"},
        Fault{"OversizedList", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // One game past the limit. The expected line spells out 41 and 40, so it must
                  // change together with the limit.
                  r.set_content(ConfigWith(GameList(static_cast<int>(game::kMaxGames) + 1)), "application/json");
                });
              }, false, kBundled, " Bi Ex 41 games, more than 40"},
        Fault{"DeepList", [](httplib::Server& sv) {
                sv.Get("/config", [](const httplib::Request&, httplib::Response& r) {
                  // The brackets are balanced, so this is valid JSON and only its depth can be the
                  // reason for refusal. At 20000 levels, a reader that recursed without a limit
                  // could run out of stack.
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
  // The process id keeps test runs at the same time out of each other's folder; the removal that
  // follows clears what an earlier process with the same id left behind.
  fs::path folder = fs::temp_directory_path() / ("tinyday-remote-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  testsupport::TestGameOptions onFolder;
  onFolder.dataDir = folder;
  {
    // The inner block ends the first game before the second opens the same folder, so what the
    // second knows can only have come from disk.
    ShellGame s(onFolder);
    ASSERT_TRUE(s.game.LoadScene("Boot"));
    engine::Platform().remoteConfig->SetAddress(good.Url("/config"));
    ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }));
    // Waits for the line that says the data is ready, not just for the stage, so the run does not
    // end before the values have been activated.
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
    ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Default; }));
    // Three games can only be the stored values, since the bundled list has four. The throttled
    // fetch must then leave these three in place.
    EXPECT_EQ(Names().size(), 3u) << "the values activated last run stand from the first stage";
    ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }));
    EXPECT_TRUE(s.game.Log().Contains("Fetch throttled until "));
    EXPECT_EQ(Names().size(), 3u);
  }
  fs::remove_all(folder);
}

// The list comes from outside: a list that is not of the format (no list,
// an entry that is no object, lacks one of its three texts or holds a number
// where a text belongs) is refused as a whole, saying why; within a list of
// the format an address the device's rule refuses reads as "", a name too
// long is cut, each with a warning line naming the game and the key.
TEST(RemoteContent, TheListReaderRefusesWhatIsNotOfTheFormatAndSaysWhatItChanged) {
  struct Case {
    std::string text;
    bool ok;
    std::size_t games;
    // Null where no message is expected; the text is then not looked for.
    const char* said;  // a warning line holds this
  };
  const std::string a = R"({"name": "A", "uri": "asset:props/star", "uriLink": "https://store.example.invalid/a"})";
  const std::vector<Case> cases{
      {R"({"moreDatas": []})", true, 0, nullptr},
      {R"({"moreDatas": [)" + a + "]}", true, 1, nullptr},
      {R"({"moreDatas": [)" + a + R"(, {"name": 3, "uri": "u", "uriLink": "l"}]})", false, 0, "game 2: \"name\" is not a text"},
      {R"({"moreDatas": [{"name": "A"}]})", false, 0, "game 1 has no \"uri\""},
      {R"({"moreDatas": [{"name": "A", "uri": null, "uriLink": ""}]})", false, 0, "\"uri\" is not a text"},
      {R"({"moreDatas": [{"name": "A", "uri": "", "uriLink": ["x"]}]})", false, 0, "\"uriLink\" is not a text"},
      {R"([])", false, 0, "no \"moreDatas\" list"},
      {R"({"moreDatas": [1]})", false, 0, "game 1 is not an object"},
      {"", false, 0, "more-games list refused: "},
      {std::string(game::kMaxListBytes + 1, ' '), false, 0, "bytes, more than"},
  };
  for (const auto& c : cases) {
    // Cut short because the oversized case would otherwise print its whole text on a failure.
    SCOPED_TRACE(c.text.substr(0, 60));
    engine::LogCapture log;
    game::RootData root;
    // An entry already in the target tells refusal from success: a refused list leaves this one in
    // place, while the accepted empty list brings the count down to 0.
    root.moreDatas.push_back({"kept", "", ""});
    std::string error;
    EXPECT_EQ(game::ParseRootData(c.text, root, error), c.ok);
    EXPECT_EQ(root.moreDatas.size(), c.ok ? c.games : 1u) << "a refused list leaves the old one";
    if (c.said) {
      EXPECT_TRUE(log.Contains(c.said)) << error;
    }
    // Refusing a list from outside is a warning, never an error, because the game goes on with the
    // list it has.
    EXPECT_TRUE(log.Errors().empty());
  }

  // Converted within a list of the format, each said once with its key.
  struct Field {
    std::string uri, uriLink;
    std::string readUri, readLink;
    const char* said;
  };
  // The two fields follow different rules: a picture may be a bundled asset or a web address, a
  // link may be a web or market address. The rows try a space, a control character, letters
  // outside ASCII and foreign schemes. An empty address is accepted without a word.
  const std::vector<Field> fields{
      {"http://a b", "https://ok.invalid/x", "", "https://ok.invalid/x", "game 1: \"uri\" is not an http or https"},
      {"asset:props/star", "javascript:alert(1)", "asset:props/star", "", "game 1: \"uriLink\" is not an http, https or market"},
      {"https://icons.invalid/a.png", "http://a\x7f", "https://icons.invalid/a.png", "", "\"uriLink\""},
      {"https://ic\xc3\xb4ne.invalid/a.png", "market://details?id=a", "", "market://details?id=a", "\"uri\""},
      {"file:///etc/passwd", "", "", "", "\"uri\""},
      {"", "", "", "", nullptr},
  };
  for (const auto& f : fields) {
    SCOPED_TRACE(f.uri + " / " + f.uriLink);
    game::RootData one;
    one.moreDatas.push_back({"Tiny Farm", f.uri, f.uriLink});
    engine::LogCapture log;
    game::RootData read;
    std::string error;
    // Written by the game's own writer and read back, so the format is right by construction and
    // only the addresses can cause a change.
    ASSERT_TRUE(game::ParseRootData(game::ToJson(one), read, error)) << error;
    ASSERT_EQ(read.moreDatas.size(), 1u);
    EXPECT_EQ(read.moreDatas[0].uri, f.readUri);
    EXPECT_EQ(read.moreDatas[0].uriLink, f.readLink);
    int warnings = 0;
    // Each comparison adds 1 for a warning and 0 for another line. Exactly one is wanted, so the
    // good address beside a bad one must not be reported.
    for (const auto& line : log.Lines()) warnings += line.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, f.said ? 1 : 0);
    if (f.said) {
      EXPECT_TRUE(log.Contains(f.said));
    }
  }
  game::RootData longName;
  // Five characters over the limit; the addresses are empty, so the cut name is the only thing to
  // report.
  longName.moreDatas.push_back({std::string(game::kMaxNameLength + 5, 'n'), "", ""});
  engine::LogCapture log;
  game::RootData read;
  std::string error;
  ASSERT_TRUE(game::ParseRootData(game::ToJson(longName), read, error));
  EXPECT_EQ(read.moreDatas[0].name.size(), game::kMaxNameLength);
  EXPECT_TRUE(log.Contains("game 1: \"name\" is longer than"));

  // The largest list the reader takes, written back, still reads: forty entries
  // of the longest name (all escapes when written) and the longest addresses.
  game::RootData big;
  for (std::size_t i = 0; i < game::kMaxGames; ++i)
    big.moreDatas.push_back({std::string(game::kMaxNameLength, '\x01'),
                             "https://" + std::string(game::kMaxAddressLength - 8, 'a'),
                             "https://" + std::string(game::kMaxAddressLength - 8, 'b')});
  game::RootData again;
  ASSERT_TRUE(game::ParseRootData(game::ToJson(big), again, error)) << error;
  EXPECT_EQ(again.moreDatas.size(), game::kMaxGames);
  // Equal addresses show that the longest allowed ones were neither cut nor emptied.
  EXPECT_EQ(again.moreDatas[0].uri, big.moreDatas[0].uri);
  EXPECT_EQ(again.moreDatas[0].uriLink, big.moreDatas[0].uriLink);
}

}  // namespace
