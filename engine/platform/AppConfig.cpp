#include "engine/platform/AppConfig.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine {

namespace {
using json = nlohmann::json;

// Each key is a text or a whole number (exactly one of the two members).
struct Key {
  const char* name;
  std::string AppConfig::*text = nullptr;
  int AppConfig::*number = nullptr;
};

constexpr Key keys[] = {
    {"bannerAdUnitId", &AppConfig::bannerAdUnitId},
    {"interstitialAdUnitId", &AppConfig::interstitialAdUnitId},
    {"rewardedAdUnitId", &AppConfig::rewardedAdUnitId},
    {"storePageUrl", &AppConfig::storePageUrl},
    {"homePageUrl", &AppConfig::homePageUrl},
    {"connectivityCheckUrl", &AppConfig::connectivityCheckUrl},
    {"remoteConfigUrl", &AppConfig::remoteConfigUrl},
    {"moreGamesListUrl", &AppConfig::moreGamesListUrl},
    {"interstitialMinGapSeconds", nullptr, &AppConfig::interstitialMinGapSeconds},
};

// Reads `file` into `config`; each fault is a line naming the file. In the base
// file every key is required; a profile names only what it changes.
void Apply(const std::filesystem::path& file, bool required, AppConfig& config, std::vector<std::string>& faults) {
  std::ifstream in(file);
  if (!in) {
    faults.push_back("app config: cannot read " + file.string() + "; using defaults");
    return;
  }
  std::string parseError;
  json doc = ParseJson(in, &parseError);
  if (doc.is_discarded() || !doc.is_object()) {
    faults.push_back("app config: " + file.string() + " is not a JSON object" +
                     (doc.is_discarded() ? " (" + parseError + ")" : std::string()) + "; using defaults");
    return;
  }
  for (const Key& key : keys) {
    auto it = doc.find(key.name);
    if (it == doc.end()) {
      if (required) faults.push_back(std::string("app config: ") + file.string() + " has no \"" + key.name + "\"; using its default");
    } else if (key.text) {
      if (it->is_string()) config.*key.text = it->get<std::string>();
      else faults.push_back(std::string("app config: \"") + key.name + "\" in " + file.string() + " is not a text; using its default");
    } else if (it->is_number_integer() && it->get<std::int64_t>() >= 0 &&
               it->get<std::int64_t>() <= AppConfig::kMaxAdvertGapSeconds) {
      config.*key.number = static_cast<int>(it->get<std::int64_t>());
    } else {
      faults.push_back(std::string("app config: \"") + key.name + "\" in " + file.string() +
                       " is not a whole number from 0 to " + std::to_string(AppConfig::kMaxAdvertGapSeconds) +
                       "; using its default");
    }
  }
  for (auto& [name, value] : doc.items()) {
    bool known = false;
    for (const Key& key : keys) known = known || name == key.name;
    if (!known) faults.push_back("app config: unknown key \"" + name + "\" in " + file.string());
  }
}

void Apply(const std::filesystem::path& file, bool required, AppConfig& config) {
  std::vector<std::string> faults;
  Apply(file, required, config, faults);
  for (auto& f : faults) Log::Error(f);
}
}  // namespace

AppConfig AppConfig::Defaults() {
  AppConfig c;
  // The ads SDK's public test units: they never pay and never show a real advert.
  c.bannerAdUnitId = "ca-app-pub-3940256099942544/6300978111";
  c.interstitialAdUnitId = "ca-app-pub-3940256099942544/1033173712";
  c.rewardedAdUnitId = "ca-app-pub-3940256099942544/5224354917";
  c.storePageUrl = "https://store.example.invalid/developer/tinyday";
  c.homePageUrl = "https://tinyday.example.invalid/";
  c.connectivityCheckUrl = "";
  // Offline by default: no remote configuration and no list download outside
  // the release profile, so a development or test run sends nothing.
  c.remoteConfigUrl = "";
  c.moreGamesListUrl = "";
  // Store rules for a children's game: no advert hard on the heels of another.
  c.interstitialMinGapSeconds = 60;
  return c;
}

AppConfig AppConfig::LoadFiles(const std::filesystem::path& baseFile, const std::filesystem::path& profileFile) {
  AppConfig config = Defaults();
  Apply(baseFile, true, config);
  if (!profileFile.empty()) Apply(profileFile, false, config);
  return config;
}

// Each file is applied to fresh defaults, so one file's values cannot affect the next. Only the
// file named app must hold every key.
std::vector<std::string> AppConfig::CheckFiles() {
  std::vector<std::string> faults;
  if (!Paths::FindAsset("config/app.json")) faults.push_back("app config: config/app.json not found");
  for (const std::string& name : Paths::ListAssets("config", ".json")) {
    AppConfig config = Defaults();
    if (auto file = Paths::FindAsset("config/" + name + ".json")) Apply(*file, name == "app", config, faults);
  }
  return faults;
}

AppConfig AppConfig::Load(const std::string& profile) {
  auto base = Paths::FindAsset("config/app.json");
  if (!base) Log::Error("app config: config/app.json not found; using defaults");
  std::filesystem::path profileFile;
  if (!profile.empty()) {
    // A name that IsInsideRoots turns down is never looked up and ends in the same error line as a
    // profile that is not found.
    auto found = Paths::IsInsideRoots(profile) ? Paths::FindAsset("config/" + profile + ".json") : std::nullopt;
    if (found) profileFile = *found;
    else Log::Error("app config: profile config/" + profile + ".json not found");
  }
  // A profile still counts without a base file: it then lies directly over the defaults.
  if (!base) {
    AppConfig config = Defaults();
    if (!profileFile.empty()) Apply(profileFile, false, config);
    return config;
  }
  return LoadFiles(*base, profileFile);
}

}  // namespace engine
