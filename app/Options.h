#pragma once
// Options: the command line of the tinyday executable (a developer's and the
// tests' tool; the game itself needs none), parsed from one table of flags
// that also writes --help.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options {
  std::string scene = "Boot";
  bool sceneGiven = false;  // --scene was on the command line (a replay brings its own)
  bool headless = false;
  int frames = -1;       // stop after this many frames (fixed 1/60 s steps)
  float seconds = -1;    // or after this much simulated time
  std::string screenshot;  // PNG of the last frame
  bool check = false;    // run the scene checker and exit with its result
  std::string dataDir;
  std::vector<std::string> assetRoots;  // searched before the built-in ones
  bool verbose = false;    // print info and debug lines too (a normal run prints warnings and errors)
  bool unlockAll = false;  // mark every level as started, as if the child had played them all
  std::string record;      // write the run's input to this file, to replay it
  std::string replay;      // play a recorded run again, from its own seed, settings and scene
  bool help = false;
  bool autoplay = false;   // play by the hints (game/autoplay), from the start scene to the end of the day
  // The window's (or a headless screenshot's) size in pixels; 0 x 0 keeps the
  // engine's 1000 x 600.
  int windowWidth = 0, windowHeight = 0;
  // The configuration profile (assets/config/NAME.json over app.json); unset,
  // the build's own (TINYDAY_CONFIG_PROFILE, empty for the offline default).
  std::optional<std::string> configProfile;

  // Headless autoplay runs as fast as it can, in simulated time.
  bool FixedStep() const { return frames >= 0 || seconds >= 0 || (autoplay && headless); }
};

// One row per flag. `value` names the flag's argument ("NAME"); empty for a
// switch. `apply` stores a value (or sets a switch) and says in `error` why a
// value is refused.
struct Flag {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  bool (*apply)(Options& options, std::string_view value, std::string& error);
};

std::span<const Flag> Flags();

// Parses argv; an unknown flag, a missing or bad value, or two flags that
// cannot go together is a message in `error`.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);

// --help: a usage line and one line per flag, from the table.
std::string Usage();

}  // namespace app
