/*
 * Reads argv once from left to right into an Options value, then checks which flags may stand
 * together. The first problem ends the parse with a message in `error` and an empty result, which
 * main prints with the usage text before exiting with 2. The combination checks wait until every
 * flag is read, so the order of flags does not matter to them.
 */
#include "app/Options.h"

#include <charconv>
#include <string_view>

namespace app {
namespace {
// The whole text must be the number: "12x" stops at the x and fails. Negative values fail too,
// which keeps -1 free to mean "not given" in Options. `out` may already be changed when this
// returns false.
template <class T> bool Number(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size() && out >= 0;
}
}  // namespace

const char* Usage() {
  return "usage: tinyday [--scene NAME] [--headless] [--frames N | --seconds S] [--screenshot FILE.png]\n"
         "               [--check] [--data-dir DIR] [--asset-root DIR]... [--unlock-all]\n"
         "               [--verbose] [--record FILE] [--replay FILE] [--autoplay]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  // The scene has a default name, so its value alone cannot tell whether --scene was given.
  bool sceneGiven = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view flag = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) {
        error = std::string(flag) + " needs a value";
        return false;
      }
      // Stepping `i` keeps the loop from reading the value as a flag. The value is taken as it
      // stands, even when it starts with dashes.
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (flag == "--headless") o.headless = true;
    else if (flag == "--check") o.check = true;
    else if (flag == "--unlock-all") o.unlockAll = true;
    else if (flag == "--verbose") o.verbose = true;
    else if (flag == "--autoplay") o.autoplay = true;
    else if (flag == "--help" || flag == "-h") o.help = true;
    else if (flag == "--scene") {
      if (!value(v)) return std::nullopt;
      o.scene = v;
      sceneGiven = true;
    } else if (flag == "--screenshot") {
      if (!value(v)) return std::nullopt;
      o.screenshot = v;
    } else if (flag == "--data-dir") {
      if (!value(v)) return std::nullopt;
      o.dataDir = v;
    } else if (flag == "--asset-root") {
      if (!value(v)) return std::nullopt;
      o.assetRoots.emplace_back(v);
    } else if (flag == "--frames") {
      if (!value(v)) return std::nullopt;
      if (!Number(v, o.frames)) {
        error = "--frames needs a whole number, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
    } else if (flag == "--seconds") {
      if (!value(v)) return std::nullopt;
      if (!Number(v, o.seconds)) {
        error = "--seconds needs a number, not \"" + std::string(v) + "\"";
        return std::nullopt;
      }
    } else if (flag == "--record" || flag == "--replay") {
      if (!value(v)) return std::nullopt;
      (flag == "--record" ? o.record : o.replay) = v;
    } else {
      error = "unknown flag " + std::string(flag);
      return std::nullopt;
    }
  }
  if (!o.replay.empty() && o.autoplay) {
    error = "--autoplay and --replay both play the game: give one of them";
    return std::nullopt;
  }
  // FixedStep() is also true for headless autoplay, but the check above has already refused
  // autoplay, so here it means --frames or --seconds, zero included.
  if (!o.replay.empty() && (sceneGiven || o.unlockAll || o.FixedStep())) {
    error = "--replay plays the recorded run's own scene, settings and length: no --scene, --unlock-all, --frames or --seconds";
    return std::nullopt;
  }
  if (!o.replay.empty() && o.replay == o.record) {
    error = "--record would write over the recording --replay reads";
    return std::nullopt;
  }
  return o;
}

}  // namespace app
