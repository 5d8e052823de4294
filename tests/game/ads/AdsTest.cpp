// The ad manager on the simulated provider and the connectivity gate against
// a loopback server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <optional>
#include <thread>

#include "game/ads/CheckInternet.h"
#include "game/ads/MyAdsManager.h"
#include "game/shell/SelectControl.h"
#include "tests/game/shell/ShellFixture.h"

namespace {
using game::CheckInternet;
using shelltest::ShellGame;

// A server on 127.0.0.1 answering every GET with `status`.
class Loopback {
 public:
  explicit Loopback(int status) {
    server.Get(".*", [this, status](const httplib::Request&, httplib::Response& r) {
      ++hits;
      r.status = status;
    });
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // Bound already: connections wait in the backlog until the loop runs.
  }
  ~Loopback() {
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/generate_204"; }
  int Hits() const { return hits; }

 private:
  httplib::Server server;
  int port = 0;
  std::atomic<int> hits = 0;
  std::thread thread;
};

TEST(AdsInterstitial, NeverShownTwiceFromOneLoad) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  game::MyAdsManager::instance->interstitialMinGapSeconds = 0;  // no cap: every visit asks
  s.game.RunSeconds(1.2f);  // the first interstitial has loaded
  ASSERT_TRUE(s.Ads().IsInterstitialLoaded());
  game::MyAdsManager::ShowInterStitial();
  game::MyAdsManager::ShowInterStitial();
  EXPECT_EQ(s.Count("Show Inter"), 1);
  EXPECT_EQ(s.Ads().Overlay().fullScreen, engine::FullScreenAd::Interstitial);
  EXPECT_FALSE(s.Store().GetString("TimeDelayInter", "").empty());

  // The loading scene asks once per visit, and each visit finds a fresh ad.
  s.Ads().TapClose();
  s.game.RunSeconds(2.5f);
  s.Ads().TapClose();
  // The start-up stood still behind the advert; it goes on to the home screen.
  ASSERT_TRUE(s.ReachScene("Home", 5.f));
  s.Store().SetInt("Scene", 0);
  ASSERT_TRUE(s.game.LoadScene("Loading"));
  ASSERT_TRUE(s.ReachScene("SelectLevel", 5.f));  // the interstitial shows 2 s before it can be closed
  EXPECT_EQ(s.Count("Show Inter"), 2);
}

// The cap: a full-screen advert due sooner than interstitialMinGapSeconds
// after the last one (an interstitial or a rewarded advert) is skipped, and
// the loading scene goes on as if it had closed; its ad stays ready for later.
TEST(AdsInterstitial, OneDueWithinTheGapIsSkippedAndTheRouteGoesOn) {
  ShellGame s;
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  ASSERT_TRUE(s.ReachScene("Home", 8.f));
  EXPECT_EQ(game::MyAdsManager::instance->interstitialMinGapSeconds, 60) << "from assets/config/app.json";
  ASSERT_TRUE(s.Ads().IsInterstitialLoaded());
  auto throughLoading = [&](int scene, const std::string& reached) {
    s.Store().SetInt("Scene", scene);
    EXPECT_TRUE(s.game.LoadScene("Loading"));
    return s.ReachScene(reached, 6.f);
  };
  auto adShowsOnTheWay = [&](int scene, const std::string& reached) {
    int before = s.Count("Show Inter");
    bool arrived = throughLoading(scene, reached);
    EXPECT_TRUE(arrived) << reached;
    return s.Count("Show Inter") > before;
  };
  EXPECT_TRUE(adShowsOnTheWay(0, "SelectLevel")) << "home -> play shows the first";
  s.game.RunSeconds(8);
  const double skippedAt = s.game.World().Time().unscaledTime;
  EXPECT_FALSE(adShowsOnTheWay(3, "Play3")) << "the level tile 8 s later shows none";
  EXPECT_LT(s.game.World().Time().unscaledTime - skippedAt, 3.0) << "and the way into the level is no longer";
  EXPECT_TRUE(s.Ads().IsInterstitialLoaded()) << "the skipped advert is kept for later";
  s.game.RunSeconds(40);
  EXPECT_FALSE(adShowsOnTheWay(0, "SelectLevel")) << "still within the minute";
  s.game.RunSeconds(15);
  EXPECT_TRUE(adShowsOnTheWay(3, "Play3")) << "a minute on, the next one shows";

  // A rewarded advert a parent chose counts as the last full-screen one.
  s.game.RunSeconds(61);
  ASSERT_TRUE(s.Ads().IsRewardedLoaded());
  game::MyAdsManager::instance->ShowReward(nullptr, nullptr, nullptr, nullptr);
  ASSERT_EQ(s.Ads().Overlay().fullScreen, engine::FullScreenAd::Rewarded);
  ASSERT_TRUE(s.game.RunUntil([&] { return s.Ads().Overlay().closeButtonVisible; }, 8));
  s.Ads().TapClose();
  s.game.RunSeconds(5);
  EXPECT_FALSE(adShowsOnTheWay(0, "SelectLevel")) << "no interstitial right after a rewarded advert";
  EXPECT_TRUE(s.game.Log().Errors().empty());
}

TEST(AdsReward, FailedRequestLocksForTwoSecondsThenReloads) {
  ShellGame s;
  s.Ads().ForceLoadFault(engine::AdFault::NoFill);
  ASSERT_TRUE(s.game.LoadScene("Boot"));
  s.game.RunSeconds(1.2f);
  auto* manager = game::MyAdsManager::instance;
  ASSERT_NE(manager, nullptr);
  int fails = 0;
  manager->ShowReward(nullptr, [&] { ++fails; }, nullptr, nullptr);
  manager->ShowReward(nullptr, [&] { ++fails; }, nullptr, nullptr);
  EXPECT_EQ(fails, 1);
  EXPECT_TRUE(manager->lockClickFail);
  s.game.RunSeconds(2.1f);
  EXPECT_FALSE(manager->lockClickFail);

  s.Ads().ForceLoadFault(engine::AdFault::None);
  manager->CreateAndLoadReward(nullptr, nullptr);
  s.game.RunSeconds(1.2f);
  int earned = 0;
  manager->ShowReward([&] { ++earned; }, nullptr, nullptr, nullptr);
  s.game.RunSeconds(4.f);
  EXPECT_EQ(earned, 0);  // not before the ad has played
  s.game.RunSeconds(1.5f);
  EXPECT_EQ(earned, 1);
  EXPECT_TRUE(s.game.Log().Contains("HandleRewardedAdRewarded event received for 1 Reward"));
}

enum class Fault { Offline, ErrorStatus, TestSwitch, None };
struct GateCase {
  const char* name;
  Fault fault;
  CheckInternet::Result expected;
};

// Boot, then the level select screen, with the connection check asking
// `server`; null when a step fails.
CheckInternet* GateOnLevelSelect(ShellGame& s, const Loopback& server) {
  if (!s.game.LoadScene("Boot") || !s.ReachScene("HomeLoading", 1.f) || !s.game.LoadScene("SelectLevel"))
    return nullptr;
  CheckInternet* gate = CheckInternet::Instance;
  if (gate) gate->urlData = server.Url();
  return gate;
}

class AdsGate : public ::testing::TestWithParam<GateCase> {};

TEST_P(AdsGate, ReportsAndShowsThePopupOnlyWhenOffline) {
  const GateCase& c = GetParam();
  Loopback server(c.fault == Fault::ErrorStatus ? 503 : 204);
  ShellGame s;
  CheckInternet* gate = GateOnLevelSelect(s, server);
  ASSERT_NE(gate, nullptr);
  s.Device().networkReachable = c.fault != Fault::Offline;
  gate->hasTest = c.fault == Fault::TestSwitch;

  std::optional<CheckInternet::Result> result;
  gate->CheckConnectData([&](CheckInternet::Result r) { result = r; });
  ASSERT_TRUE(s.RunUntilAnswered([&] { return result.has_value(); }));
  EXPECT_EQ(*result, c.expected);
  bool failed = c.expected == CheckInternet::Result::Error;
  engine::GameObject* popup = gate->popupNotInternet.Get();
  EXPECT_EQ(popup != nullptr && popup->ActiveInHierarchy(), failed);
  if (popup) {
    EXPECT_EQ(popup->Parent(), s.game.Find("Canvas"));
  }
  EXPECT_EQ(s.game.Log().Contains("Error. Check internet connection!"), failed);
}

INSTANTIATE_TEST_SUITE_P(Cases, AdsGate,
                         ::testing::Values(GateCase{"Offline", Fault::Offline, CheckInternet::Result::Error},
                                           GateCase{"ErrorStatus", Fault::ErrorStatus, CheckInternet::Result::Error},
                                           GateCase{"TestSwitch", Fault::TestSwitch, CheckInternet::Result::Error},
                                           GateCase{"Online", Fault::None, CheckInternet::Result::OK}),
                         [](const auto& info) { return std::string(info.param.name); });

// Offline a level button shows the popup and starts nothing; once the
// connection is back the next tap starts the level. The popup is made anew in
// each scene.
TEST(AdsGateOnLevelSelect, OfflineTapThenOnlineTap) {
  Loopback server(204);
  ShellGame s;
  CheckInternet* gate = GateOnLevelSelect(s, server);
  ASSERT_NE(gate, nullptr);
  s.Device().networkReachable = false;

  s.Send("Controller", "SelectLevel3");
  s.game.RunFrames(2);
  EXPECT_EQ(s.Scene(), "SelectLevel");
  EXPECT_FALSE(s.Store().HasKey("UnlockLevel3"));
  EXPECT_FALSE(s.game.Find("Controller")->GetComponent<game::SelectControl>()->isSelect);
  engine::GameObject* first = gate->popupNotInternet.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->ActiveInHierarchy());
  first->SendMessage("Close");
  EXPECT_FALSE(first->ActiveInHierarchy());
  engine::ObjectId firstId = first->Id();

  ASSERT_TRUE(s.game.LoadScene("SelectLevel"));
  gate->ShowPopup();
  EXPECT_NE(gate->popupNotInternet.Get(), nullptr);
  EXPECT_NE(gate->popupNotInternet.Id(), firstId);

  s.Device().networkReachable = true;
  s.Send("Controller", "SelectLevel3");
  // Through the loading scene's interstitial, closed as soon as it can be.
  EXPECT_TRUE(s.RunUntilAnswered([&] {
    if (s.Ads().Overlay().closeButtonVisible) s.Ads().TapClose();
    return s.Scene() == "Play3";
  }));
}

// A child's quick taps on a level button while the check runs ask the server once.
TEST(AdsGateOnLevelSelect, ElevenQuickTapsStartOneCheck) {
  Loopback server(204);
  ShellGame s;
  CheckInternet* gate = GateOnLevelSelect(s, server);
  ASSERT_NE(gate, nullptr);
  int answers = 0;
  // All within the frame: the loopback may answer by the next one.
  for (int tap = 0; tap < 11; ++tap) {
    s.Send("Controller", "SelectLevel3");
    gate->CheckConnectData([&](CheckInternet::Result) { ++answers; });
  }
  EXPECT_TRUE(s.RunUntilAnswered([&] { return answers == 11; })) << "every caller hears the answer";
  EXPECT_EQ(server.Hits(), 1);
}

}  // namespace
