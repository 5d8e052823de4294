#pragma once
// The shipped ads provider: no network, no real adverts.
// It draws nothing itself; its Overlay() is plain data that the renderer shows
// (a strip across the top, a full-screen card), labelled as an advert (no test
// captions: a player sees it), and the app routes taps to Tap()/TapClose().
// Loads take a short delay, drawn from the game's random source (so a seeded
// run sees the same delays); tests can force no fill, failed loads and failed
// shows.
#include "engine/platform/AdsProvider.h"

namespace engine {

struct AdRect {
  float x = 0, y = 0, w = 0, h = 0;
  bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

enum class FullScreenAd { None, Interstitial, Rewarded };

struct AdOverlayState {
  bool bannerVisible = false;
  AdRect bannerRect;
  std::string bannerLabel;
  FullScreenAd fullScreen = FullScreenAd::None;
  std::string fullScreenLabel;
  bool closeButtonVisible = false;
  AdRect closeButtonRect;
  float closeButtonIn = 0;     // seconds until the close button appears
  float rewardCountdown = 0;   // seconds until a rewarded ad grants its reward
};

struct SimulatedAdsOptions {
  int screenWidth = 1000;
  int screenHeight = 600;
  float loadDelayMin = 0.5f;
  float loadDelayMax = 1.0f;
  float interstitialCloseDelay = 2.0f;
  float rewardedDuration = 5.0f;
  AdReward reward{1, "Reward"};
};

enum class AdFault { None, NoFill, LoadFailure };

class SimulatedAdsProvider final : public AdsProvider {
 public:
  explicit SimulatedAdsProvider(SimulatedAdsOptions options = {});

  void CreateBanner(const std::string& unitId, BannerSize size) override;
  bool HasBanner() const override { return banner.exists; }
  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;

  void LoadInterstitial(const std::string& unitId) override;
  bool IsInterstitialLoaded() const override { return interstitial.loaded; }
  void ShowInterstitial() override;

  void LoadRewarded(const std::string& unitId, RewardedAdEvents events) override;
  bool IsRewardedLoaded() const override { return rewarded.loaded; }
  void ShowRewarded() override;

  void SetFocusListener(std::function<void(bool gained)> listener) override { focusListener = std::move(listener); }
  void Update(float unscaledDt) override;

  const AdOverlayState& Overlay() const { return overlay; }
  // A tap at screen pixels; true when an advert took it (the game must not see it).
  bool Tap(float x, float y);
  // Closes the full-screen ad if its close button is showing.
  void TapClose();
  void SetScreenSize(int width, int height);

  // Faults for tests, applied to loads that start (or shows that happen) afterwards.
  void ForceLoadFault(AdFault fault) { loadFault = fault; }
  void ForceShowFailure(bool fail) { showFailure = fail; }

 private:
  struct Slot {
    std::string unitId;
    bool exists = false;
    bool loading = false;
    bool loaded = false;
    float loadIn = 0;
    AdFault fault = AdFault::None;
    RewardedAdEvents events;
  };
  struct Showing {
    FullScreenAd kind = FullScreenAd::None;
    RewardedAdEvents events;
    float elapsed = 0;
    bool rewardGranted = false;
  };

  void StartLoad(Slot& slot, const std::string& unitId);
  // Advances a load; returns true when it finished within this step.
  bool AdvanceLoad(Slot& slot, float dt);
  void Open(FullScreenAd kind, RewardedAdEvents events);
  void RefreshOverlay();

  SimulatedAdsOptions options;
  Slot banner, interstitial, rewarded;
  bool bannerShown = false;
  Showing showing;
  AdOverlayState overlay;
  AdFault loadFault = AdFault::None;
  bool showFailure = false;
  std::function<void(bool)> focusListener;
};

}  // namespace engine
