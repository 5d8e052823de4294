#pragma once
// The mobile ads service the game talks to: one top banner, interstitials and rewarded ads.
// Loading is asynchronous; events run on the caller's thread from the
// provider's own calls or its Update(). Opening a full-screen ad takes the
// app's focus away and closing it gives the focus back, as on a phone.
#include <functional>
#include <string>

namespace engine {

struct AdReward {
  double amount = 0;
  std::string type;
};

// Each may be empty. A rewarded ad keeps the events it was loaded with, also
// while it plays after a newer one has started loading.
struct RewardedAdEvents {
  std::function<void()> loaded;
  std::function<void(const std::string& message)> failedToLoad;
  std::function<void()> opening;
  std::function<void(const std::string& message)> failedToShow;
  std::function<void(const AdReward& reward)> rewardEarned;
  std::function<void()> closed;
};

enum class BannerSize { AdaptiveFullWidth };

class AdsProvider {
 public:
  virtual ~AdsProvider() = default;

  // The one banner, at the top of the screen. Creating it again replaces it.
  virtual void CreateBanner(const std::string& unitId, BannerSize size) = 0;
  virtual bool HasBanner() const = 0;
  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  // Loading replaces the ad waiting to be shown; an ad already on screen plays on.
  virtual void LoadInterstitial(const std::string& unitId) = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void ShowInterstitial() = 0;  // consumes the loaded ad

  virtual void LoadRewarded(const std::string& unitId, RewardedAdEvents events) = 0;
  virtual bool IsRewardedLoaded() const = 0;
  virtual void ShowRewarded() = 0;  // consumes the loaded ad; failure comes as failedToShow

  // Called with false when a full-screen ad opens and true when it closes.
  // InstallEngine sets it: the world is suspended while the ad shows.
  virtual void SetFocusListener(std::function<void(bool gained)> listener) = 0;
  // Real (unscaled) seconds: ads run on while the game clock is 0.
  virtual void Update(float unscaledDt) = 0;
};

}  // namespace engine
