/*
 * Sits between the game and the platform's ads provider: it requests adverts, decides whether a
 * full-screen one may show, and passes reward events back to the caller's callbacks. Awake copies
 * the unit ids from the configuration before its Reload needs them, and Start then hides the
 * banner. Interstitial and rewarded showings share one timestamp, which the gap check reads. The
 * provider may be absent, so the pointer is checked before use.
 */
#include "game/ads/MyAdsManager.h"

#include <chrono>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "game/base/ParentalGate.h"
#include "game/base/Settings.h"

namespace game {
namespace {

engine::AdsProvider* Ads() { return engine::Platform().ads; }

// The local date and time `secondsAhead` from now, in the C locale's form.
std::string LocalTimeText(int secondsAhead) {
  std::tm local = engine::WallClock::Local(engine::WallClock::Now() + std::chrono::seconds(secondsAhead));
  std::ostringstream out;
  out << std::put_time(&local, "%c");
  return out.str();
}

}  // namespace

void MyAdsManager::Awake() {
  instance = this;
  GetWorld().DontDestroyOnLoad(&Object());
  const auto& config = engine::Platform().config;
  BANNERID = config.bannerAdUnitId;
  REWARDID = config.rewardedAdUnitId;
  INTERSTITITALID = config.interstitialAdUnitId;
  myURL = config.storePageUrl;
  interstitialMinGapSeconds = config.interstitialMinGapSeconds;
  Reload();
}

void MyAdsManager::Start() { HideBanner(); }

void MyAdsManager::OnDestroy() {
  // The ads themselves belong to the provider, which ends with the run.
  if (instance == this) {
    // Only the registered component clears the shared state, so destroying another copy leaves the
    // current pointer and flag alone.
    instance = nullptr;
    interstitial = false;
  }
}

void MyAdsManager::Reload() {
  engine::AdsProvider* ads = Ads();
  // An existing banner marks the first load as done, so a repeated call, such as the one on
  // regaining focus, requests nothing more.
  if (!ads || ads->HasBanner()) return;
  ads->CreateBanner(BANNERID, engine::BannerSize::AdaptiveFullWidth);
  ads->LoadBanner();
  // The flag records that a load was requested, not that an advert is ready. When it is set, the
  // rewarded request below is skipped too.
  if (interstitial) return;
  ads->LoadInterstitial(INTERSTITITALID);
  interstitial = true;
  CreateAndLoadReward(nullptr, nullptr);
}

void MyAdsManager::ShowBanner() {
  if (engine::AdsProvider* ads = Ads(); ads && ads->HasBanner()) ads->ShowBanner();
}

void MyAdsManager::HideBanner() {
  if (engine::AdsProvider* ads = Ads(); ads && ads->HasBanner()) ads->HideBanner();
}

void MyAdsManager::ShowInterStitial() {
  engine::AdsProvider* ads = Ads();
  if (!instance || !ads) return;
  engine::Device* device = engine::Platform().device;
  // Tested before anything is shown or loaded, so a skipped call changes neither the timestamp nor
  // the stored time text.
  if (!instance->GapAllowsAdvert()) {
    // The loaded advert stays ready for the next level start.
    engine::Log::Debug("interstitial skipped: the last full-screen advert was less than " +
                       std::to_string(instance->interstitialMinGapSeconds) + " s ago");
    return;
  }
  if (device && device->IsEditor()) {
    engine::Log::Debug("Show Ads");
  } else if (!ads->IsInterstitialLoaded()) {
    // Nothing is ready, so this call only asks for a load. It returns without starting the gap,
    // which leaves a later call free to show the advert.
    ads->LoadInterstitial(INTERSTITITALID);
    interstitial = true;
    return;
  } else {
    // Showing consumes the ad; the next one starts loading at once, so one
    // load is never shown twice.
    ads->ShowInterstitial();
    instance->NoteFullScreenShown();
    ads->LoadInterstitial(INTERSTITITALID);
    interstitial = true;
    engine::Log::Debug("Show Inter");
  }
  // Reached after a real showing and after the editor's log-only branch, but not when the advert
  // was skipped or still had to load.
  Settings().SetString(keys::TimeDelayInter, LocalTimeText(10));
}

void MyAdsManager::ShowMoreGame() {
  // The link opens only from the gate's callback, so a cancelled or wrongly answered gate opens
  // nothing.
  ParentalGate::Ask([] {
    if (engine::Device* device = engine::Platform().device) device->OpenUrl(myURL);
  });
}

void MyAdsManager::CreateAndLoadReward(Callback failCallback, Callback loadOk) {
  engine::AdsProvider* ads = Ads();
  if (!ads) return;
  // The events outlive nothing: they look the manager up by id when they fire.
  engine::ObjectId self = Id();
  // Gives null once the component is gone, so a late event stops at the null check instead of
  // touching a destroyed object.
  auto me = [self]() { return dynamic_cast<MyAdsManager*>(engine::FindComponentById(self)); };
  engine::RewardedAdEvents events;
  events.loaded = [] { engine::Log::Debug("HandleRewardedAdLoaded event received"); };
  events.failedToLoad = [](const std::string&) {
    engine::Log::Debug("HandleRewardedAdFailedToLoad event received with message: ");
  };
  events.opening = [] { engine::Log::Debug("HandleRewardedAdOpening event received"); };
  events.failedToShow = [me](const std::string& message) {
    engine::Log::Debug("HandleRewardedAdFailedToShow event received with message: " + message);
    // The callback is read when the event fires, not when the advert was requested. An advert
    // loaded by Reload therefore reaches the callbacks that ShowReward stored later.
    if (MyAdsManager* m = me(); m && m->failToShow) m->failToShow();
  };
  events.rewardEarned = [me](const engine::AdReward& reward) {
    std::ostringstream amount;
    amount << reward.amount;
    engine::Log::Debug("HandleRewardedAdRewarded event received for " + amount.str() + " " + reward.type);
    if (MyAdsManager* m = me(); m && m->ok) m->ok();
  };
  events.closed = [] { engine::Log::Debug("HandleRewardedAdClosed event received"); };
  rewardedAd = true;
  loadFail = std::move(failCallback);
  loadOK = std::move(loadOk);
  ads->LoadRewarded(REWARDID, std::move(events));
}

void MyAdsManager::ShowReward(Callback okCallback, Callback failCallback, Callback failToShowCallback, Callback) {
  // Stored before showing, because the provider's events read these members. Each call replaces
  // the previous callbacks, even when no advert can show.
  ok = std::move(okCallback);
  fail = std::move(failCallback);
  failToShow = std::move(failToShowCallback);
  engine::AdsProvider* ads = Ads();
  if (ads && ads->IsRewardedLoaded()) {
    // A parent asked for this one: the cap never skips it, but it counts.
    ads->ShowRewarded();
    NoteFullScreenShown();
    lockClickFail = false;
  } else if (!lockClickFail) {
    // The caller hears of the failure at once and a retry begins. While lockClickFail is set,
    // further calls do neither.
    if (fail) fail();
    StartCoroutine(ReloadRewardAfterFail());
  }
}

bool MyAdsManager::GapAllowsAdvert() const {
  // Before the first full-screen advert there is nothing to measure from, and a gap of zero or
  // less turns the cap off. With a gap of 60 and the last advert at 100, a call at 130 is refused
  // (30 < 60) and one at 160 is allowed.
  if (!anyFullScreenShown || interstitialMinGapSeconds <= 0) return true;
  return GetWorld().Time().unscaledTime - lastFullScreenAt >= interstitialMinGapSeconds;
}

void MyAdsManager::NoteFullScreenShown() {
  anyFullScreenShown = true;
  lastFullScreenAt = GetWorld().Time().unscaledTime;
}

// The new load is requested after one second and the lock opens a second later, so repeated taps
// on an unavailable reward cannot pile up retries.
engine::Routine MyAdsManager::ReloadRewardAfterFail() {
  lockClickFail = true;
  co_await engine::Wait(1.f);
  CreateAndLoadReward(nullptr, nullptr);
  co_await engine::Wait(1.f);
  lockClickFail = false;
}

void MyAdsManager::Reflect(engine::TypeBuilder<MyAdsManager>& t) {
  t.Field("lockClickFail", &MyAdsManager::lockClickFail);
  t.Method("Reload", &MyAdsManager::Reload);
}

void MyAdsManager::AddStaticMethods(engine::TypeInfo& info) {
  auto add = [&info](const char* name, void (*op)()) {
    // The name check keeps a repeated registration from adding duplicates. The wrapper ignores the
    // component and argument it is given, because the operations are static.
    if (!info.FindMethod(name))
      info.methods.push_back({name, engine::ArgKind::None, [op](engine::Component&, const engine::Arg&) { op(); }});
  };
  add("ShowBanner", &MyAdsManager::ShowBanner);
  add("HideBanner", &MyAdsManager::HideBanner);
  add("ShowInterStitial", &MyAdsManager::ShowInterStitial);
  add("ShowMoreGame", &MyAdsManager::ShowMoreGame);
}

}  // namespace game
