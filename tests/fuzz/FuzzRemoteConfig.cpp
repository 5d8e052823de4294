// The remote configuration's document, as a download (with its throttling
// header) and as the values stored from an earlier run; then every value read
// as the game reads its lists: parsed and walked, and as the more-games list.
#include <chrono>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <functional>
#include <string>

#include "engine/core/JsonLimit.h"
#include "engine/core/Log.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/RemoteConfig.h"
#include "engine/platform/ScriptedHttpClient.h"
#include "game/remote/MoreGameData.h"

namespace {
using namespace std::chrono_literals;
const std::string address = "http://127.0.0.1:9/remote-config.json";

// Reads a parsed value the way a list reader does: every member, every element.
std::size_t Walk(const engine::Json& j) {
  std::size_t seen = 1;
  if (j.is_object() || j.is_array())
    for (const auto& child : j) seen += Walk(child);
  else if (j.is_string()) seen += j.get<std::string>().size() > 0;
  return seen;
}

void ReadEveryValue(engine::RemoteConfig& rc, const std::string& document) {
  engine::Json j = engine::ParseJson(document);
  if (!j.is_object()) return;
  for (auto& [key, value] : j.items()) {
    std::string text = rc.GetString(key);
    engine::Json inner = engine::ParseJson(text);
    if (!inner.is_discarded()) Walk(inner);
    game::RootData list;
    std::string error;
    game::ParseRootData(text, list, error);
    (void)value;
  }
}

void FetchAndActivate(engine::ScriptedHttpClient& http, engine::RemoteConfig& rc) {
  rc.Fetch(0s, {});
  for (int i = 0; i < 3; ++i) {
    http.Poll();
    rc.Poll();
  }
  rc.Activate();
  rc.Poll();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  auto t0 = std::chrono::system_clock::from_time_t(2'000'000'000);
  {
    engine::ScriptedHttpClient http;
    engine::MemorySettingsStore persist;
    http.Script(address, engine::ScriptedHttpClient::Answer(200, text));
    engine::RemoteConfig rc(http, persist, address, [t0] { return t0; });
    FetchAndActivate(http, rc);
    ReadEveryValue(rc, text);
    // What it stored, read back by the next run.
    engine::RemoteConfig next(http, persist, address, [t0] { return t0; });
    ReadEveryValue(next, text);
  }
  {
    engine::ScriptedHttpClient http;
    engine::MemorySettingsStore persist;
    std::string header = text.substr(0, text.find('\n'));
    http.Script(address, engine::ScriptedHttpClient::Answer(429, "", header));
    engine::RemoteConfig rc(http, persist, address, [t0] { return t0; });
    FetchAndActivate(http, rc);
    for (const char* key : {"active", "fetched", "throttledUntil", "lastFetchTime"}) persist.SetString(key, text);
    engine::RemoteConfig stored(http, persist, address, [t0] { return t0; });
    ReadEveryValue(stored, text);
  }
  return 0;
}
