#pragma once
// A whole game, headless, for tests: every engine and game type registered, every
// system installed with null backends (no window, silent audio that advances on
// the game clock), assets from the source and build folders, the settings store
// in a fresh temporary folder, the random source seeded. Time advances only
// through RunFrames / RunSeconds, in fixed 1/60 s steps.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/replay/Recorder.h"

namespace testsupport {

struct TestGameOptions {
  bool memoryStore = false;    // true: settings in memory, no file at all
  bool scriptedHttp = false;   // true: no sockets; answers come from the test
  std::uint64_t seed = 1;
  std::filesystem::path dataDir;  // empty: a fresh temporary folder, removed afterwards
  bool echoLog = false;        // also print log lines (when debugging a test)
  bool pixels = false;         // draw into an off-screen software target (screenshots)
  int screenWidth = 1000, screenHeight = 600;  // that target's size, pixels
  bool mixerAudio = false;     // true: the real mixer on SDL's audio device (tests set SDL_AUDIODRIVER)
  std::filesystem::path record;  // record the run into this file, for `tinyday --replay`
  // The configuration profile ("release"); its addresses keep their paths but
  // go to `profileHost` (a loopback server's "http://127.0.0.1:PORT"). Without
  // a profile every remote address is empty.
  std::string configProfile;
  std::string profileHost;
};

class TestGame {
 public:
  static constexpr float frameSeconds = 1.f / 60.f;

  explicit TestGame(TestGameOptions options = {});
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  engine::World& World() { return *world; }
  engine::LogCapture& Log() { return *log; }
  // Scripted touches through the real input path; each call steps the world.
  engine::ScriptedPointer& Pointer() { return *pointer; }
  const std::filesystem::path& DataDir() const { return dataDir; }

  // Loads at once; false (with error lines in Log()) when it could not.
  bool LoadScene(const std::string& name);
  // Writes the recording's end (when recording): `tinyday --replay` compares
  // its own end with this one.
  void FinishRecording();
  void RunFrames(int frames);
  void RunSeconds(float seconds);
  // Steps until `condition` holds or `maxSeconds` pass; true when it held.
  bool RunUntil(const std::function<bool()>& condition, float maxSeconds);

  // Writes the next frame to a PNG (steps one frame); false without pixels.
  bool Screenshot(const std::filesystem::path& file);

  // "A/B/C" from a root, active or not (unlike World::FindByName).
  engine::GameObject* Find(const std::string& path) const;

 private:
  std::unique_ptr<engine::LogCapture> log;
  std::filesystem::path dataDir;
  bool ownsDataDir = false;
  std::unique_ptr<engine::World> world;
  std::unique_ptr<engine::ScriptedPointer> pointer;
  std::unique_ptr<engine::Recorder> recorder;
};

}  // namespace testsupport
