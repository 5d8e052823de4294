// The level select screen with every level open, recorded from the real mixer
// through SDL's disk audio driver in real time: lively, and not one clipped
// sample however many buttons hop at once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/platform/Services.h"
#include "game/base/Settings.h"
#include "tests/support/TestGame.h"

namespace {
namespace fs = std::filesystem;

TEST(MixRecording, LevelSelectWithEveryLevelOpenNeverClips) {
  fs::path file = fs::temp_directory_path() / ("tinyday-mix-" + std::to_string(::getpid()) + ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  unsetenv("SDL_DISKAUDIODELAY");  // the driver's own pace: real time
  {
    testsupport::TestGameOptions options;
    options.mixerAudio = true;
    options.memoryStore = true;
    testsupport::TestGame game(options);
    for (int level = 1; level <= 10; ++level) engine::Platform().settings->SetInt(game::keys::UnlockLevel(level), 1);
    ASSERT_TRUE(game.LoadScene("SelectLevel"));
    // Real time, so that the device hears what a child would.
    const int frames = 8 * 60;
    for (int i = 0; i < frames; ++i) {
      game.RunFrames(1);
      SDL_Delay(16);
    }
  }
  setenv("SDL_AUDIODRIVER", "dummy", 1);

  std::ifstream in(file, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  fs::remove(file);
  ASSERT_GT(bytes.size(), 44100u * 4 * 4) << "at least four seconds of 16-bit stereo were recorded";
  const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.data());
  std::size_t count = bytes.size() / 2, clipped = 0, loud = 0;
  for (std::size_t i = 0; i < count; ++i) {
    int s = samples[i];
    if (s >= 32767 || s <= -32767) ++clipped;
    if (s > 4000 || s < -4000) ++loud;
  }
  EXPECT_EQ(clipped, 0u);
  EXPECT_GT(loud, count / 200) << "the screen is not silent: music and pops play";
}

}  // namespace
