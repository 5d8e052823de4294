// The release profile end to end: the shipped assets/config/release.json with
// its addresses sent to a loopback server (same paths, host replaced), so the
// connectivity gate, the remote configuration and the more-games list take
// the routes a published build takes.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/platform/AppConfig.h"
#include "game/ads/CheckInternet.h"
#include "game/remote/DataManager.h"
#include "game/remote/MoreGameData.h"
#include "game/remote/MoreItem.h"
#include "engine/render/UIText.h"
#include "tests/engine/platform/LoopbackServer.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using engine::test::LoopbackServer;
using game::DataManager;
using game::FetchStatus;
using shelltest::ShellGame;

std::string PathOf(const std::string& url) {
  std::size_t host = url.find("://");
  std::size_t path = host == std::string::npos ? std::string::npos : url.find('/', host + 3);
  return path == std::string::npos ? "/" : url.substr(path);
}

// Goes through the game's own writer, so the text has the format the game's reader expects. The
// entries differ only in name and link, and the tests compare names alone.
std::string ListOf(const std::vector<std::string>& names) {
  game::RootData root;
  for (const auto& n : names) root.moreDatas.push_back({n, "asset:props/star", "https://store.example.invalid/" + n});
  return game::ToJson(root);
}

// The shipped files, read before any test game has set the asset roots.
engine::AppConfig Shipped(const std::string& profile) {
  const std::filesystem::path config = std::filesystem::path(TINYDAY_SOURCE_ASSETS) / "config";
  // An empty profile name passes an empty path as the second file, which leaves the base
  // configuration alone.
  return engine::AppConfig::LoadFiles(config / "app.json", profile.empty() ? std::filesystem::path() : config / (profile + ".json"));
}

// Serves the release profile's three paths and counts what each was asked.
class ReleaseServer {
 public:
  // Members are built in the order they are declared, so the addresses are loaded before the
  // routes are made from them, and the mutex and the counts exist before a request can arrive.
  ReleaseServer()
      : release(Shipped("release")),
        server([this](httplib::Server& sv) {
          sv.Get(PathOf(release.connectivityCheckUrl), [this](const httplib::Request& q, httplib::Response& r) {
            Hit(q.path);
            // Read at each request, so a test can change the answer between two taps without a new
            // server.
            r.status = checkStatus;
          });
          sv.Get(PathOf(release.remoteConfigUrl), [this](const httplib::Request& q, httplib::Response& r) {
            Hit(q.path);
            nlohmann::json doc;
            doc["config_test_string"] = "from the release server";
            // The list is a JSON text held as a string inside the JSON document, not a nested
            // object, so it is parsed a second time after the document itself.
            doc["more_game_list"] = ListOf({"Remote A", "Remote B"});
            r.set_content(doc.dump(), "application/json");
          });
          sv.Get(PathOf(release.moreGamesListUrl), [this](const httplib::Request& q, httplib::Response& r) {
            Hit(q.path);
            r.set_content(ListOf({"Listed 1", "Listed 2", "Listed 3"}), "application/json");
          });
        }) {}

  testsupport::TestGameOptions Options() const {
    testsupport::TestGameOptions o;
    o.configProfile = "release";
    o.profileHost = server.Url("");
    return o;
  }
  // Takes the full address from the profile and reduces it to the path under which the handler
  // counted it. An address never asked for reads as 0.
  int Hits(const std::string& url) {
    std::lock_guard lock(mutex);
    return hits[PathOf(url)];
  }

  // Keeps the addresses as shipped, not the loopback ones; the tests use them only for their
  // paths.
  engine::AppConfig release;
  // Atomic because the test writes it while the server's thread may read it.
  std::atomic<int> checkStatus{204};

 private:
  void Hit(const std::string& path) {
    std::lock_guard lock(mutex);
    ++hits[path];
  }
  std::mutex mutex;
  std::map<std::string, int> hits;
  LoopbackServer server;  // last: stops before the rest goes
};

// Lists the active rows in child order. A missing parent gives an empty list, so the comparison in
// the test fails instead of the run crashing.
std::vector<std::string> RowNames(ShellGame& s, const std::string& content) {
  std::vector<std::string> out;
  if (engine::GameObject* parent = s.game.Find(content))
    for (auto* child : parent->Children())
      if (auto* row = child->GetComponent<game::MoreItem>(); row && child->ActiveSelf()) out.push_back(row->_name->text);
  return out;
}

TEST(ReleaseProfile, NamesEveryAddressWhileTheDefaultConfigurationStaysOffline) {
  engine::AppConfig shipped = Shipped("");
  EXPECT_EQ(shipped.connectivityCheckUrl, "");
  EXPECT_EQ(shipped.remoteConfigUrl, "");
  EXPECT_EQ(shipped.moreGamesListUrl, "");
  engine::AppConfig release = Shipped("release");
  for (const std::string& url : {release.connectivityCheckUrl, release.remoteConfigUrl, release.moreGamesListUrl})
    EXPECT_TRUE(url.starts_with("https://")) << url;
  EXPECT_EQ(release.bannerAdUnitId, shipped.bannerAdUnitId) << "what the profile leaves out is the base's";
}

TEST(ReleaseProfile, TheGateBlocksALevelStartWhenTheCheckFailsAndLetsItThroughWhenItPasses) {
  ReleaseServer server;
  ShellGame s(server.Options());
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("HomeLoading", 1.f));
  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));

  server.checkStatus = 503;
  s.Send("Controller", "SelectLevel3");
  ASSERT_TRUE(s.RunUntilAnswered([&] { return s.game.Log().Contains("Error. Check internet connection!"); }));
  // Gives a level that started in spite of the failed check time to show itself before the scene
  // is compared.
  s.game.RunFrames(30);
  EXPECT_EQ(s.Scene(), "SelectLevel") << "no level starts while the check fails";
  EXPECT_FALSE(s.Store().HasKey("UnlockLevel3"));
  engine::GameObject* popup = game::CheckInternet::Instance->popupNotInternet.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->ActiveInHierarchy());
  // The count runs over the whole test: 1 after this tap, 2 after the next, so each tap asks the
  // server afresh and no earlier answer is reused.
  EXPECT_EQ(server.Hits(server.release.connectivityCheckUrl), 1);
  popup->SendMessage("Close");

  server.checkStatus = 204;
  s.Send("Controller", "SelectLevel3");
  // The condition also acts: if an ad with a close button comes up on the way to the level, it is
  // closed so the wait can go on.
  EXPECT_TRUE(s.RunUntilAnswered([&] {
    if (s.Ads().Overlay().closeButtonVisible) s.Ads().TapClose();
    return s.Scene() == "Play3";
  }));
  EXPECT_EQ(server.Hits(server.release.connectivityCheckUrl), 2);
  EXPECT_EQ(s.Store().GetInt("UnlockLevel3", 0), 1);
}

TEST(ReleaseProfile, TheRemoteConfigurationAndTheMoreGamesListAreFetchedAndShown) {
  ReleaseServer server;
  ShellGame s(server.Options());
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 3.5f));
  ASSERT_TRUE(s.RunUntilAnswered([] { return DataManager::GetFetchStatus() == FetchStatus::Fetch; }));
  EXPECT_EQ(server.Hits(server.release.remoteConfigUrl), 1);
  EXPECT_EQ(engine::Platform().remoteConfig->GetString("config_test_string"), "from the release server");

  // The home screen's popup shows the fetched list.
  s.Send("Controller", "MoreGame");
  s.game.RunFrames(2);
  EXPECT_EQ(RowNames(s, "Canvas/MoreGamesPopup/Panel/Scroll/Content"), (std::vector<std::string>{"Remote A", "Remote B"}));

  // The grown-ups' page downloads its own list from the profile's address.
  ASSERT_TRUE(s.game.LoadScene("MoreGames"));
  ASSERT_TRUE(s.RunUntilAnswered([&] { return s.Count("Online;") > 0; }));
  // One more frame after the log line, so the rows are there to be read.
  s.game.RunFrames(1);
  EXPECT_EQ(RowNames(s, "Canvas/List/Scroll/Content"), (std::vector<std::string>{"Listed 1", "Listed 2", "Listed 3"}));
  EXPECT_EQ(server.Hits(server.release.moreGamesListUrl), 1);
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

}  // namespace
