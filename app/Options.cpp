/*
 * Turns argv into an Options value by walking one constexpr table, whose rows each hold a flag's
 * name, its argument's placeholder, its help text and the function that stores it. ParseOptions
 * looks up each argument, hands the row its value, and checks the finished set for clashes, so the
 * order of flags on the command line does not decide which pairs are refused. The first failure
 * leaves a message in the error string and drops the half-filled Options. Usage prints the same
 * table, so a new row is parsed and documented at once.
 */
#include "app/Options.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <string>
#include <type_traits>

namespace app {
namespace {

// The browser build's library has no floating-point from_chars.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
constexpr bool kFloatFromChars = false;
#else
constexpr bool kFloatFromChars = true;
#endif

// Accepts a number only if the whole text is one and it is not negative: "12x" stops at the x and
// "-5" fails the last test. The out value may already be overwritten when this returns false, so
// callers must give up on it.
template <class T> bool Number(std::string_view text, T& out) {
  // Must stay if constexpr: the discarded branch is not instantiated, so a library without the
  // floating-point overload still compiles.
  if constexpr (std::is_floating_point_v<T> && !kFloatFromChars) {
    std::string copy(text);
    // strtod would skip leading spaces and take a sign or "inf"; requiring a digit or a point
    // first rules those out.
    if (copy.empty() || !(std::isdigit(static_cast<unsigned char>(copy[0])) || copy[0] == '.')) return false;
    char* end = nullptr;
    out = static_cast<T>(std::strtod(copy.c_str(), &end));
    return end == copy.c_str() + copy.size() && out >= 0;
  } else {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out >= 0;
  }
}

// The two common rows: a text stored as given, a switch turned on.
template <auto field> bool Text(Options& o, std::string_view v, std::string&) {
  o.*field = v;
  return true;
}
template <auto field> bool Switch(Options& o, std::string_view, std::string&) {
  o.*field = true;
  return true;
}

constexpr std::array kFlags{
    Flag{"--scene", "NAME",
         "start in a scene (Home, SelectLevel, Play9, dev/DragPlayground, Gallery, TermOfUse, TownMap, MoreGames)",
         [](Options& o, std::string_view v, std::string&) {
           o.scene = v;
           // Assigns and returns true in one go. The mark is needed because the scene's text alone
           // cannot tell a given "Boot" from the default.
           return o.sceneGiven = true;
         }},
    Flag{"--headless", "", "no window, silent audio", Switch<&Options::headless>},
    Flag{"--frames", "N", "stop after N frames of simulated time (fixed 1/60 s steps)",
         [](Options& o, std::string_view v, std::string& error) {
           if (Number(v, o.frames)) return true;
           error = "--frames needs a whole number, not \"" + std::string(v) + "\"";
           return false;
         }},
    Flag{"--seconds", "S", "stop after S seconds of simulated time (fixed 1/60 s steps)",
         [](Options& o, std::string_view v, std::string& error) {
           // For example, 1.5 becomes a limit of 90 frames in App::Start. Zero is valid too, since
           // only a negative value means unset.
           if (Number(v, o.seconds)) return true;
           error = "--seconds needs a number, not \"" + std::string(v) + "\"";
           return false;
         }},
    Flag{"--screenshot", "FILE", "write the last frame as PNG", Text<&Options::screenshot>},
    Flag{"--window-size", "SIZE", "the window's size in pixels, WIDTHxHEIGHT (1000x600 unless given; other shapes too)",
         [](Options& o, std::string_view v, std::string& error) {
           // "1280x720" splits at index 4 into "1280" and "720". A second x, as in "10x20x30", is
           // refused because Number must use up the rest.
           auto x = v.find('x');
           // A window under 100 pixels or over 8192 a side is a typo, not a screen.
           if (x != std::string_view::npos && Number(v.substr(0, x), o.windowWidth) &&
               Number(v.substr(x + 1), o.windowHeight) && o.windowWidth >= 100 && o.windowHeight >= 100 &&
               o.windowWidth <= 8192 && o.windowHeight <= 8192)
             return true;
           error = "--window-size needs WIDTHxHEIGHT in pixels, 100 to 8192 each, not \"" + std::string(v) + "\"";
           return false;
         }},
    Flag{"--check", "", "check every scene and template: types, fields, references, calls by name", Switch<&Options::check>},
    Flag{"--data-dir", "DIR", "where the settings and caches are kept", Text<&Options::dataDir>},
    Flag{"--unlock-all", "", "mark every level as started, so each can be chosen on the level select screen",
         Switch<&Options::unlockAll>},
    Flag{"--asset-root", "DIR", "look for assets here first (tests); may be given more than once",
         [](Options& o, std::string_view v, std::string&) { return o.assetRoots.emplace_back(v), true; }},
    Flag{"--verbose", "", "print info and debug lines too (a normal run prints only warnings and errors)",
         Switch<&Options::verbose>},
    Flag{"--record", "FILE", "record the run's touches, keys and focus changes, its seed and settings, to replay it",
         Text<&Options::record>},
    Flag{"--replay", "FILE", "play a recorded run again, exactly; exit 0 when it ends as recorded, else 1",
         Text<&Options::replay>},
    Flag{"--autoplay", "", "play by the hints alone, from the start scene through every level to home",
         Switch<&Options::autoplay>},
    Flag{"--config-profile", "NAME",
         "use assets/config/NAME.json over app.json (release: the published addresses); \"\" for none",
         [](Options& o, std::string_view v, std::string& error) {
           // An empty name passes this loop and is stored below as a set but empty optional, which
           // value_or in App::Start keeps instead of the build's profile.
           for (char c : v)
             if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') {
               error = "--config-profile names a file of assets/config: letters, digits, - and _ only, not \"" +
                       std::string(v) + "\"";
               return false;
             }
           o.configProfile = std::string(v);
           return true;
         }},
    Flag{"--help", "", "print this and exit", Switch<&Options::help>},
};

const Flag* FindFlag(std::string_view name) {
  // The short form lives here rather than in the table, so the help text does not list it.
  if (name == "-h") name = "--help";
  for (const Flag& flag : kFlags)
    if (flag.name == name) return &flag;
  return nullptr;
}

// Flags that cannot go together; the first that applies is the message.
bool Consistent(const Options& o, std::string& error) {
  if (!o.replay.empty() && o.autoplay) {
    error = "--autoplay and --replay both play the game: give one of them";
  } else if (!o.replay.empty() && (o.sceneGiven || o.unlockAll || o.FixedStep())) {
    // Autoplay was ruled out by the branch above, so FixedStep() can only be true here through
    // frames or seconds.
    error = "--replay plays the recorded run's own scene, settings and length: no --scene, --unlock-all, --frames or --seconds";
  } else if (!o.replay.empty() && o.windowWidth > 0) {
    error = "--replay plays at the recorded run's own window size: no --window-size";
  } else if (!o.replay.empty() && o.replay == o.record) {
    error = "--record would write over the recording --replay reads";
  } else {
    // Recording during a replay is allowed as long as the two names differ.
    return true;
  }
  return false;
}

}  // namespace

std::span<const Flag> Flags() { return kFlags; }

std::string Usage() {
  std::string text = "usage: tinyday [flag]...\n";
  for (const Flag& flag : kFlags) {
    std::string left = "  " + std::string(flag.name);
    if (!flag.value.empty()) left += " " + std::string(flag.value);
    // Help texts line up at column 22. "  --config-profile NAME" is 23 characters long, so it gets
    // two spaces instead of padding.
    if (left.size() < 22) left.resize(22, ' ');
    else left += "  ";
    text += left + std::string(flag.help) + "\n";
  }
  return text;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string_view name = argv[i];
    const Flag* flag = FindFlag(name);
    if (!flag) {
      error = "unknown flag " + std::string(name);
      return std::nullopt;
    }
    std::string_view value;
    if (!flag->value.empty()) {
      if (i + 1 >= argc) {
        error = std::string(name) + " needs a value";
        return std::nullopt;
      }
      // The next argument is the value whatever it looks like, so "--frames -5" reaches the row's
      // own check and gets its message.
      value = argv[++i];
    }
    if (!flag->apply(o, value, error)) return std::nullopt;
  }
  if (!Consistent(o, error)) return std::nullopt;
  return o;
}

}  // namespace app
