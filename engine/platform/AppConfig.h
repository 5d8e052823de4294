#pragma once
// AppConfig: the app's configuration values, from assets/config/app.json and an optional profile.
//
// The app's configuration values, from assets/config/app.json, optionally
// overlaid by a profile file (assets/config/<profile>.json, e.g. "release").
// A missing or malformed file or key is an error line naming it, and the
// built-in default for that value applies.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct AppConfig {
  std::string bannerAdUnitId;
  std::string interstitialAdUnitId;
  std::string rewardedAdUnitId;
  std::string storePageUrl;         // the maker's other games in the store
  std::string homePageUrl;          // the maker's home page
  std::string connectivityCheckUrl; // empty: no connectivity gate
  std::string remoteConfigUrl;
  std::string moreGamesListUrl;
  // A full-screen advert that would come sooner than this after the last one
  // is skipped (0: never skipped). Whole seconds, 0 .. kMaxAdvertGapSeconds.
  int interstitialMinGapSeconds = 0;
  static constexpr int kMaxAdvertGapSeconds = 24 * 60 * 60;

  bool operator==(const AppConfig&) const = default;

  static AppConfig Defaults();
  // Looks the files up through Paths::FindAsset("config/...").
  static AppConfig Load(const std::string& profile = {});
  // Every file under config/: the base (app.json) and each profile, as the
  // scene checker reports them.
  static std::vector<std::string> CheckFiles();
  // `profileFile` may be empty; keys it leaves out keep the base values.
  static AppConfig LoadFiles(const std::filesystem::path& baseFile, const std::filesystem::path& profileFile = {});
};

}  // namespace engine
