#pragma once
// MyAdsManager: the ad manager (top banner, interstitial, rewarded ads).
//
// The ad manager: one top banner, the interstitial shown on the way into a
// level, and the rewarded ad behind the outfit locks. Persistent, created once
// at start-up; reached through MyAdsManager::instance. It never checks for an
// existing copy, so it belongs in a scene loaded once per run.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class MyAdsManager : public engine::Component {
 public:
  using Callback = std::function<void()>;

  // Process-wide part. The unit ids and the store page come from assets/config.
  static inline std::string BANNERID;
  static inline std::string REWARDID;
  static inline std::string INTERSTITITALID;
  static inline std::string myURL;
  static inline MyAdsManager* instance = nullptr;
  // Whether an interstitial has been created (it may still be loading).
  static inline bool interstitial = false;
  // The level buttons and the loading scene compare this with 10; nothing
  // counts it up, so they always take the ordinary path.
  static inline int numAdsShow = 0;

  Callback ok, fail, failToShow, close, loadFail, loadOK;
  // The frequency cap: an interstitial due sooner than this after the last
  // full-screen advert (interstitial or rewarded) is skipped, and the route
  // goes on as if it had closed. From the app configuration.
  int interstitialMinGapSeconds = 0;
  bool rewardedAd = false;  // a rewarded ad has been created (maybe still loading)
  bool lockClickFail = false;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Reload();
  static void ShowBanner();
  static void HideBanner();
  static void ShowInterStitial();
  static void ShowMoreGame();
  static int GetNumAdsShow() { return numAdsShow; }
  void CreateAndLoadReward(Callback fail, Callback loadOk);
  void ShowReward(Callback ok, Callback fail, Callback failToShow, Callback close);

  static void Reflect(engine::TypeBuilder<MyAdsManager>& t);
  // The static operations, callable by name from scenes (a more-games button).
  static void AddStaticMethods(engine::TypeInfo& info);

 private:
  engine::Routine ReloadRewardAfterFail();
  // Whether the cap lets a full-screen advert show now.
  bool GapAllowsAdvert() const;
  void NoteFullScreenShown();

  // On the world's unscaled clock, which stands while an advert shows, so
  // the gap counts time the child spent in the game.
  double lastFullScreenAt = 0;
  bool anyFullScreenShown = false;
};

}  // namespace game
