/*
 * Stands in for an ad service by running everything on timers. Loads count down in Update, a
 * full-screen ad runs on its elapsed time, and callbacks report how each went. The three slots
 * share StartLoad and AdvanceLoad, while `showing` holds the single full-screen ad, set by Open
 * and cleared by TapClose. RefreshOverlay derives the overlay from that state, and Tap judges
 * touches against the result, so a change to the banner, screen size or open ad must be followed
 * by a refresh.
 */
#include "engine/platform/SimulatedAdsProvider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {
const char* FaultMessage(AdFault fault) {
  return fault == AdFault::NoFill ? "No fill (simulated)" : "Network error (simulated)";
}
}  // namespace

SimulatedAdsProvider::SimulatedAdsProvider(SimulatedAdsOptions o) : options(o) { RefreshOverlay(); }

void SimulatedAdsProvider::SetScreenSize(int width, int height) {
  options.screenWidth = width;
  options.screenHeight = height;
  RefreshOverlay();
}

// Reloading drops an ad the slot already held and restarts its countdown. The fault is captured
// here, so ForceLoadFault does not alter a load already in flight.
void SimulatedAdsProvider::StartLoad(Slot& slot, const std::string& unitId) {
  slot.unitId = unitId;
  slot.exists = true;
  slot.loading = true;
  slot.loaded = false;
  // The max keeps the range from being inverted: a minimum of 2 with a maximum of 1 draws from 2
  // to 2.
  slot.loadIn = Random::Range(options.loadDelayMin, std::max(options.loadDelayMin, options.loadDelayMax));
  slot.fault = loadFault;
}

// Success and failure both return true, once per load, and the caller tells them apart by
// slot.loaded. With loadIn at 0.5 and steps of 0.3, the second step brings it to -0.1 and finishes
// the load.
bool SimulatedAdsProvider::AdvanceLoad(Slot& slot, float dt) {
  if (!slot.loading) return false;
  slot.loadIn -= dt;
  if (slot.loadIn > 0) return false;
  slot.loading = false;
  slot.loaded = slot.fault == AdFault::None;
  return true;
}

void SimulatedAdsProvider::CreateBanner(const std::string& unitId, BannerSize) {
  // Discards any loaded banner or pending load; nothing appears until LoadBanner runs and its
  // countdown ends.
  banner = Slot{};
  banner.unitId = unitId;
  banner.exists = true;
  bannerShown = true;  // a new banner shows itself once loaded, as the real service does
  RefreshOverlay();
}

void SimulatedAdsProvider::LoadBanner() {
  if (!banner.exists) return;
  StartLoad(banner, banner.unitId);
  RefreshOverlay();
}

void SimulatedAdsProvider::ShowBanner() {
  bannerShown = true;
  RefreshOverlay();
}

void SimulatedAdsProvider::HideBanner() {
  bannerShown = false;
  RefreshOverlay();
}

void SimulatedAdsProvider::LoadInterstitial(const std::string& unitId) { StartLoad(interstitial, unitId); }

void SimulatedAdsProvider::ShowInterstitial() {
  if (showing.kind != FullScreenAd::None || !interstitial.loaded) {
    Log::Info("ads: interstitial not ready");
    return;
  }
  // The ad is spent before the forced failure is tested, so a failed show also needs a new load.
  interstitial.loaded = false;
  if (showFailure) {
    Log::Error("ads: interstitial failed to show (simulated)");
    return;
  }
  Open(FullScreenAd::Interstitial, {});
}

void SimulatedAdsProvider::LoadRewarded(const std::string& unitId, RewardedAdEvents events) {
  StartLoad(rewarded, unitId);
  rewarded.events = std::move(events);
}

void SimulatedAdsProvider::ShowRewarded() {
  RewardedAdEvents events = rewarded.events;
  const char* failure = nullptr;
  if (!rewarded.loaded) failure = "The ad is not ready (simulated)";
  else if (showing.kind != FullScreenAd::None) failure = "Another ad is showing (simulated)";
  else if (showFailure) failure = "Failed to show (simulated)";
  // An ad refused because another one is open stays loaded for a later try, whereas a forced show
  // failure uses it up.
  if (rewarded.loaded && showing.kind == FullScreenAd::None) rewarded.loaded = false;
  if (failure) {
    if (events.failedToShow) events.failedToShow(failure);
    return;
  }
  Open(FullScreenAd::Rewarded, std::move(events));
}

void SimulatedAdsProvider::Open(FullScreenAd kind, RewardedAdEvents events) {
  showing = Showing{kind, std::move(events), 0, false};
  RefreshOverlay();
  if (kind == FullScreenAd::Rewarded && showing.events.opening) {
    // Copied so the running function outlives any change its handler makes to `showing`.
    auto opening = showing.events.opening;
    opening();
  }
  if (focusListener) focusListener(false);
}

void SimulatedAdsProvider::Update(float dt) {
  if (AdvanceLoad(banner, dt) && !banner.loaded) Log::Info(std::string("ads: banner failed to load: ") + FaultMessage(banner.fault));
  if (AdvanceLoad(interstitial, dt) && !interstitial.loaded)
    Log::Info(std::string("ads: interstitial failed to load: ") + FaultMessage(interstitial.fault));
  if (AdvanceLoad(rewarded, dt)) {
    RewardedAdEvents events = rewarded.events;  // a handler may start the next load
    if (rewarded.loaded) {
      if (events.loaded) events.loaded();
    } else if (events.failedToLoad) {
      events.failedToLoad(FaultMessage(rewarded.fault));
    }
  }
  if (showing.kind != FullScreenAd::None) {
    showing.elapsed += dt;
    if (showing.kind == FullScreenAd::Rewarded && !showing.rewardGranted && showing.elapsed >= options.rewardedDuration) {
      // Set before the handler runs, so a nested Update cannot grant the reward twice.
      showing.rewardGranted = true;
      auto earned = showing.events.rewardEarned;
      if (earned) earned(options.reward);
    }
  }
  RefreshOverlay();
}

bool SimulatedAdsProvider::Tap(float x, float y) {
  // A full-screen ad swallows taps anywhere on the screen, even those that miss the close button.
  if (overlay.fullScreen != FullScreenAd::None) {
    if (overlay.closeButtonVisible && overlay.closeButtonRect.Contains(x, y)) TapClose();
    return true;
  }
  return overlay.bannerVisible && overlay.bannerRect.Contains(x, y);
}

void SimulatedAdsProvider::TapClose() {
  if (!overlay.closeButtonVisible) return;
  Showing closing = std::move(showing);
  // Cleared before the callbacks, so a `closed` handler already sees no full-screen ad.
  showing = Showing{};
  RefreshOverlay();
  if (closing.kind == FullScreenAd::Rewarded && closing.events.closed) closing.events.closed();
  if (focusListener) focusListener(true);
}

void SimulatedAdsProvider::RefreshOverlay() {
  // For the banner, a height of 400 gives 60 pixels, while 300 gives 45, which is raised to 50.
  const float w = static_cast<float>(options.screenWidth);
  const float h = static_cast<float>(options.screenHeight);
  // Anchored adaptive banners are the screen's width and 15% of its height,
  // kept between 50 and 90 pixels.
  overlay.bannerRect = {0, 0, w, std::clamp(std::round(h * 0.15f), 50.f, 90.f)};
  overlay.bannerVisible = banner.exists && banner.loaded && bannerShown;
  overlay.bannerLabel = "Ad";
  overlay.fullScreen = showing.kind;
  float closeAt = showing.kind == FullScreenAd::Rewarded ? options.rewardedDuration : options.interstitialCloseDelay;
  overlay.closeButtonIn = showing.kind == FullScreenAd::None ? 0 : std::max(0.f, closeAt - showing.elapsed);
  overlay.closeButtonVisible = showing.kind != FullScreenAd::None && showing.elapsed >= closeAt;
  // At a width of 1000 the button spans x from 900 to 980 and y from 20 to 100, with the far edges
  // excluded by Contains.
  overlay.closeButtonRect = {w - 100, 20, 80, 80};
  overlay.rewardCountdown =
      showing.kind == FullScreenAd::Rewarded ? std::max(0.f, options.rewardedDuration - showing.elapsed) : 0;
  overlay.fullScreenLabel = showing.kind == FullScreenAd::None ? "" : "Advertisement";
}

}  // namespace engine
