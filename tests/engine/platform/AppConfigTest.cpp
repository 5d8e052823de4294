/*
 * Checks how a config is built from a base file, an optional profile laid over it and the built-in
 * defaults. The shipped files are read first, then broken ones written to a temporary directory,
 * and last a profile looked up by name through the asset roots. LogCapture shows which faults were
 * reported, while the returned config shows that the defaults filled the gaps.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AppConfig.h"
#include "tests/engine/platform/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
const fs::path shipped = fs::path(TINYDAY_SOURCE_ASSETS) / "config";

TEST(AppConfig, ShippedFilesReadCleanlyAndReleaseFillsTheConnectivityCheckAndTheRemoteAddresses) {
  LogCapture log;
  AppConfig dev = AppConfig::LoadFiles(shipped / "app.json");
  AppConfig release = AppConfig::LoadFiles(shipped / "app.json", shipped / "release.json");
  // Calling front() on an empty list is undefined, but gtest evaluates the streamed message only
  // when the check fails, and then there is an error to show.
  EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
  // A default changed in the code needs the same change in app.json, and the other way round.
  EXPECT_EQ(dev, AppConfig::Defaults()) << "the file and the built-in defaults agree";
  EXPECT_EQ(dev.connectivityCheckUrl, "") << "no connectivity gate outside release";
  EXPECT_TRUE(release.connectivityCheckUrl.starts_with("https://"));
  EXPECT_EQ(dev.remoteConfigUrl, "") << "offline outside release: nothing is fetched";
  EXPECT_EQ(dev.moreGamesListUrl, "");
  EXPECT_TRUE(release.remoteConfigUrl.starts_with("https://"));
  EXPECT_TRUE(release.moreGamesListUrl.starts_with("https://"));
  // With its three addresses blanked, as they are in dev, the copy must equal dev in one
  // comparison.
  AppConfig releaseRest = release;
  releaseRest.connectivityCheckUrl = "";
  releaseRest.remoteConfigUrl = "";
  releaseRest.moreGamesListUrl = "";
  EXPECT_EQ(releaseRest, dev) << "the profile changes only what it names";
  for (const std::string* id : {&dev.bannerAdUnitId, &dev.interstitialAdUnitId, &dev.rewardedAdUnitId})
    EXPECT_TRUE(id->starts_with("ca-app-pub-3940256099942544/")) << "test units only: " << *id;
}

TEST(AppConfig, BrokenFilesAndKeysAreNamedAndTheirDefaultsApply) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
    const char* errorNames;
  };
  const Case cases[] = {
      {"missing file", nullptr, "app.json"},
      {"malformed", "{\"homePageUrl\": ", "not a JSON object"},
      {"not an object", "[]", "not a JSON object"},
      {"missing key", R"({"bannerAdUnitId":"b","interstitialAdUnitId":"i","rewardedAdUnitId":"r",
        "storePageUrl":"s","connectivityCheckUrl":"","remoteConfigUrl":"c","moreGamesListUrl":"m",
        "interstitialMinGapSeconds":60})", "\"homePageUrl\""},
      {"wrong type", R"({"bannerAdUnitId":"b","interstitialAdUnitId":"i","rewardedAdUnitId":"r",
        "storePageUrl":"s","homePageUrl":42,"connectivityCheckUrl":"","remoteConfigUrl":"c","moreGamesListUrl":"m",
        "interstitialMinGapSeconds":60})", "\"homePageUrl\""},
      {"gap not a whole number", R"({"bannerAdUnitId":"b","interstitialAdUnitId":"i","rewardedAdUnitId":"r",
        "storePageUrl":"s","homePageUrl":"h","connectivityCheckUrl":"","remoteConfigUrl":"c","moreGamesListUrl":"m",
        "interstitialMinGapSeconds":"60"})", "\"interstitialMinGapSeconds\""},
      {"negative gap", R"({"bannerAdUnitId":"b","interstitialAdUnitId":"i","rewardedAdUnitId":"r",
        "storePageUrl":"s","homePageUrl":"h","connectivityCheckUrl":"","remoteConfigUrl":"c","moreGamesListUrl":"m",
        "interstitialMinGapSeconds":-5})", "\"interstitialMinGapSeconds\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    fs::path file = dir.Path() / "app.json";
    // The temporary stream closes at the end of this statement, so the text is written out before
    // LoadFiles opens the file.
    if (c.text) std::ofstream(file) << c.text;
    LogCapture log;
    AppConfig config = AppConfig::LoadFiles(file);
    // One fault gives one error line; ASSERT also stops an empty list from reaching the [0] below.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(c.errorNames), std::string::npos) << log.Errors()[0];
    // The fault costs only its own key.
    bool gapCase = std::string(c.errorNames).find("Gap") != std::string::npos;
    EXPECT_EQ(config.homePageUrl, gapCase ? "h" : AppConfig::Defaults().homePageUrl);
    // Read from the file in the two homePageUrl cases, the built-in default in the others.
    EXPECT_EQ(config.interstitialMinGapSeconds, 60);
  }
}

TEST(AppConfig, LoadFindsTheFilesThroughTheAssetRoots) {
  test::TempDir dir;
  fs::create_directories(dir.Path() / "config");
  std::ofstream(dir.Path() / "config" / "kiosk.json") << R"({"storePageUrl":"market://details?id=kiosk"})";
  auto saved = Paths::AssetRoots();
  // The first root has kiosk.json but no app.json, so Load must go on to the second root for the
  // base file.
  Paths::SetAssetRoots({dir.Path(), fs::path(TINYDAY_SOURCE_ASSETS)});
  LogCapture log;
  AppConfig config = AppConfig::Load("kiosk");
  AppConfig missingProfile = AppConfig::Load("nowhere");
  // Restored before the checks, because a failing ASSERT returns at once and would leave later
  // tests with these roots.
  Paths::SetAssetRoots(saved);
  EXPECT_EQ(config.storePageUrl, "market://details?id=kiosk");
  EXPECT_EQ(config.homePageUrl, AppConfig::Defaults().homePageUrl);
  // The one error belongs to "nowhere": kiosk.json sets a single key, and a profile may leave the
  // rest out.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_NE(log.Errors()[0].find("nowhere"), std::string::npos);
  EXPECT_EQ(missingProfile, AppConfig::Defaults());
}

}  // namespace
}  // namespace engine
