/*
 * Tests for the ad provider that fakes a banner, a full-screen interstitial and a rewarded ad. The
 * tests move time forward by hand with Update: a load is started, time is advanced, then the ad is
 * shown or refused. What a player would see is read from Overlay and taps are sent by screen
 * position, while the fixture logs focus changes and reward events in two vectors. Comparing a
 * whole vector checks order, count and absence at once.
 */
#include <gtest/gtest.h>

#include "engine/platform/SimulatedAdsProvider.h"

namespace engine {
namespace {

class SimulatedAds : public ::testing::Test {
 protected:
  void SetUp() override {
    // False is logged when an ad takes the focus and true when it is given back, so one
    // full-screen ad opened and closed leaves {false, true}.
    ads.SetFocusListener([this](bool gained) { focus.push_back(gained); });
  }
  // The tag tells two loads apart in the one shared log. Each lambda copies it, because the
  // callbacks run after the argument is gone.
  RewardedAdEvents Recording(const std::string& tag) {
    RewardedAdEvents e;
    e.loaded = [=, this] { events.push_back(tag + " loaded"); };
    e.failedToLoad = [=, this](const std::string& m) { events.push_back(tag + " failedToLoad " + m); };
    e.opening = [=, this] { events.push_back(tag + " opening"); };
    e.failedToShow = [=, this](const std::string& m) { events.push_back(tag + " failedToShow " + m); };
    e.rewardEarned = [=, this](const AdReward& r) {
      // The cast drops the decimals, so an amount of 1 is logged as "reward 1 Reward".
      events.push_back(tag + " reward " + std::to_string(static_cast<int>(r.amount)) + " " + r.type);
    };
    e.closed = [=, this] { events.push_back(tag + " closed"); };
    return e;
  }
  void TapCloseButton() {
    const AdRect& r = ads.Overlay().closeButtonRect;
    EXPECT_TRUE(ads.Tap(r.x + r.w / 2, r.y + r.h / 2));
  }

  SimulatedAdsProvider ads;
  std::vector<bool> focus;
  std::vector<std::string> events;
};

TEST_F(SimulatedAds, BannerIsALabelledStripAcrossTheTopOnceLoaded) {
  ads.CreateBanner("banner-unit", BannerSize::AdaptiveFullWidth);
  ads.LoadBanner();
  ads.ShowBanner();
  ads.Update(0.49f);
  EXPECT_FALSE(ads.Overlay().bannerVisible) << "loading takes at least half a second";
  // The total is now 1.01 s. ShowBanner came before the load had finished, so the request to show
  // has to be remembered until then.
  ads.Update(0.52f);
  ASSERT_TRUE(ads.Overlay().bannerVisible);
  const AdRect& r = ads.Overlay().bannerRect;
  EXPECT_EQ((std::vector<float>{r.x, r.y, r.w, r.h}), (std::vector<float>{0, 0, 1000, 90}));
  EXPECT_EQ(ads.Overlay().bannerLabel, "Ad") << "marked as an advert, with no test caption for a player to see";
  EXPECT_TRUE(ads.Tap(500, 10)) << "a tap on the banner is the banner's";
  EXPECT_FALSE(ads.Tap(500, 300));

  ads.HideBanner();
  EXPECT_FALSE(ads.Overlay().bannerVisible);
  EXPECT_FALSE(ads.Tap(500, 10));
  ads.ShowBanner();
  // The strip follows the new size at once, with no Update and no second load.
  ads.SetScreenSize(800, 400);
  EXPECT_EQ(ads.Overlay().bannerRect.w, 800);
  EXPECT_EQ(ads.Overlay().bannerRect.h, 60);
  EXPECT_TRUE(focus.empty()) << "a banner never takes the focus";
}

TEST_F(SimulatedAds, InterstitialTakesTheFocusAndClosesOnlyAfterItsButtonAppears) {
  ads.LoadInterstitial("inter-unit");
  EXPECT_FALSE(ads.IsInterstitialLoaded());
  ads.Update(1.0f);
  ASSERT_TRUE(ads.IsInterstitialLoaded());
  ads.ShowInterstitial();
  EXPECT_FALSE(ads.IsInterstitialLoaded()) << "a shown ad is used up";
  ads.LoadInterstitial("inter-unit");  // the next one loads behind the one on screen
  EXPECT_EQ(ads.Overlay().fullScreen, FullScreenAd::Interstitial);
  EXPECT_EQ(ads.Overlay().fullScreenLabel, "Advertisement");
  EXPECT_EQ(focus, std::vector<bool>{false});

  // The button is due 2 s after the show: 1.5 s leaves 0.5 s, and the next step lands right on the
  // limit.
  ads.Update(1.5f);
  EXPECT_FALSE(ads.Overlay().closeButtonVisible);
  EXPECT_FLOAT_EQ(ads.Overlay().closeButtonIn, 0.5f);
  EXPECT_TRUE(ads.Tap(10, 500)) << "the ad swallows every tap";
  ads.TapClose();
  EXPECT_EQ(ads.Overlay().fullScreen, FullScreenAd::Interstitial) << "no closing before 2 s";

  ads.Update(0.5f);
  ASSERT_TRUE(ads.Overlay().closeButtonVisible);
  TapCloseButton();
  EXPECT_EQ(ads.Overlay().fullScreen, FullScreenAd::None);
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
  EXPECT_TRUE(ads.IsInterstitialLoaded()) << "the next one finished loading meanwhile";
}

TEST_F(SimulatedAds, RewardedAdReportsItsEventsInOrderAndRewardsOnce) {
  ads.LoadRewarded("reward-unit", Recording("first"));
  ads.Update(1.0f);
  ASSERT_TRUE(ads.IsRewardedLoaded());
  ads.ShowRewarded();
  EXPECT_FALSE(ads.IsRewardedLoaded());
  ads.LoadRewarded("reward-unit", Recording("second"));  // must not steal the first ad's events
  ads.Update(4.0f);
  EXPECT_FLOAT_EQ(ads.Overlay().rewardCountdown, 1.0f);
  EXPECT_FALSE(ads.Overlay().closeButtonVisible);
  ads.Update(1.0f);
  // The step before completes the countdown (4 + 1 = 5 s). This one runs past its end, where a
  // reward given twice would show in the log.
  ads.Update(1.0f);
  ASSERT_TRUE(ads.Overlay().closeButtonVisible);
  TapCloseButton();
  EXPECT_EQ(events, (std::vector<std::string>{"first loaded", "first opening", "second loaded", "first reward 1 Reward",
                                              "first closed"}));
  EXPECT_EQ(focus, (std::vector<bool>{false, true}));
}

TEST_F(SimulatedAds, ForcedFaultsReachTheEventsAndNothingOpens) {
  const std::string notReady = "ad failedToShow The ad is not ready (simulated)";
  struct Case {
    AdFault loadFault;
    bool showFailure;
    std::vector<std::string> expected;
  };
  // Only the rewarded load takes callbacks, so the expected lines are its own; the interstitial is
  // checked through its loaded flag and the overlay.
  const Case cases[] = {
      {AdFault::NoFill, false, {"ad failedToLoad No fill (simulated)", notReady}},
      {AdFault::LoadFailure, false, {"ad failedToLoad Network error (simulated)", notReady}},
      {AdFault::None, true, {"ad loaded", "ad failedToShow Failed to show (simulated)"}},
  };
  // One provider serves all the cases, so both switches are set anew each time and a fault cannot
  // leak into the next case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected.front());
    events.clear();
    ads.ForceLoadFault(c.loadFault);
    ads.ForceShowFailure(c.showFailure);
    ads.LoadRewarded("reward-unit", Recording("ad"));
    ads.LoadInterstitial("inter-unit");
    ads.Update(1.0f);
    ads.ShowRewarded();
    ads.ShowInterstitial();
    EXPECT_EQ(ads.Overlay().fullScreen, FullScreenAd::None);
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(ads.IsRewardedLoaded());
    EXPECT_FALSE(ads.IsInterstitialLoaded());
  }
  EXPECT_TRUE(focus.empty());

  events.clear();
  ads.ForceShowFailure(false);
  ads.ShowRewarded();
  EXPECT_EQ(events, std::vector<std::string>{notReady}) << "the failed show used the ad up";
}

}  // namespace
}  // namespace engine
