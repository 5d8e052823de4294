// Configuration: the app's configuration as base file and as profile, and the
// build's manifest as the checker, the image lookup and the sound lookup read it.
#include <cstdint>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/AppConfig.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/AssetChecks.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Game();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;
  fuzz::WriteAsset("config/fuzz.json", text);
  auto file = engine::Paths::FindAsset("config/fuzz.json");
  if (file) {
    engine::AppConfig::LoadFiles(*file);
    engine::AppConfig::LoadFiles(*file, *file);
  }
  fuzz::WriteAsset("manifest.json", text);
  engine::CheckManifest();
  engine::ClearImageCache();
  engine::ClearAudioCache();
  engine::ImageExists("bg/home");
  engine::SoundLength("sfx/pop");
  return 0;
}
