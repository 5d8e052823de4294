/*
 * Turns a recorded run into lines of text and back. HeaderLines, EventLine and EndLines build
 * finished lines, which have to stand in the file in that order. Reading goes from ReadRecording,
 * which checks the size and loads the bytes, through ParseRecording to a Parser that splits one
 * line at a time into tokens and hands them to the handler for the section it has reached. The
 * first error stops the reading and comes back as text, without a recording. WorldDigest stands
 * apart from both directions: it folds the object tree into one number that two runs can compare.
 */
#include "engine/replay/Recording.h"

#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "tinyday-recording";
// 1,048,576 bytes without the newline. Run checks it before Tokens copies any of the line.
constexpr std::size_t kMaxLine = 1u << 20;
constexpr float kMaxCoordinate = 1e6f;
// Applies to width and height alike. Whole numbers this small are exact in a float, so a size kept
// in a Vec2 comes back unchanged when it is written.
constexpr int kMaxScreen = 16384;

// ---- writing ----

std::string Quoted(std::string_view text) {
  // Whatever could end the text or its line is escaped, so a name holding a newline still fills
  // one line and a NUL inside a text does not trip the check in Run.
  std::string out = "\"";
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up are negative and would pass for control characters.
    // As unsigned they go out as they are, so UTF-8 stays readable.
    auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20 || u == 0x7f) {
      static const char hex[] = "0123456789abcdef";
      out += "\\x";
      // The high four bits come first, and there are two digits even for small values because
      // Tokens reads exactly two: a newline, 0x0a, becomes \x0a.
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// The shortest text that reads back as the same float.
std::string Number(float v) {
  char text[32];
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
  // The browser build's library has no floating-point to_chars; nine
  // significant digits read back as the same float too.
  int n = std::snprintf(text, sizeof text, "%.9g", static_cast<double>(v));
  return n > 0 && n < static_cast<int>(sizeof text) ? std::string(text, static_cast<std::size_t>(n)) : "0";
#else
  auto [end, ec] = std::to_chars(text, text + sizeof text, v);
  // A failed conversion still gives one word, so the line keeps the number of values its reader
  // counts.
  return ec == std::errc() ? std::string(text, end) : "0";
#endif
}

// Lower-case digits with no prefix and no leading zeros, a form Hex reads: 255 gives ff, 0 gives
// 0. Sixteen digits hold any 64-bit value, so the conversion cannot run out of room and its error
// code is ignored.
std::string HexText(std::uint64_t value) {
  char text[17];
  auto [stop, ec] = std::to_chars(text, text + 16, value, 16);
  (void)ec;
  return std::string(text, stop);
}

// Writes the four words that Parser::Entry reads back, ints before texts, though the reader takes
// them in any order. The prefix is the line's first word: setting, remote or final. No entries
// give an empty string, not an empty line.
std::string Entries(std::string_view prefix, const SettingsEntries& entries) {
  std::string out;
  for (const auto& [key, value] : entries.ints)
    out += std::string(prefix) + " int " + Quoted(key) + " " + std::to_string(value) + "\n";
  for (const auto& [key, value] : entries.texts)
    out += std::string(prefix) + " text " + Quoted(key) + " " + Quoted(value) + "\n";
  return out;
}

// ---- reading ----

struct Token {
  std::string text;
  // Tells the text "12" from the number 12, and "end" from the word end; the handlers check it
  // because the quotes themselves are gone from the text.
  bool quoted = false;
};

// Splits a line into words and quoted texts; false on a bad quote or escape.
bool Tokens(std::string_view line, std::vector<Token>& out, std::string& error) {
  out.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    // A carriage return counts as a blank, so a file with CRLF line ends reads the same.
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    Token t;
    if (line[i] != '"') {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        // A quote may only begin a token: ab"c" is an error, not two tokens.
        if (line[i] == '"') {
          error = "a quote inside a word";
          return false;
        }
        t.text += line[i++];
      }
      out.push_back(std::move(t));
      continue;
    }
    t.quoted = true;
    ++i;
    bool closed = false;
    while (i < line.size()) {
      char c = line[i++];
      if (c == '"') {
        closed = true;
        break;
      }
      if (c != '\\') {
        t.text += c;
        continue;
      }
      // A backslash as the last byte has nothing to escape. Leaving the loop with closed still
      // false reports it as a missing closing quote.
      if (i >= line.size()) break;
      char e = line[i++];
      if (e == '"' || e == '\\') {
        t.text += e;
      } else if (e == 'x' && i + 2 <= line.size()) {
        unsigned value = 0;
        auto [end, ec] = std::from_chars(line.data() + i, line.data() + i + 2, value, 16);
        // from_chars succeeds on a single digit too, so the end has to be checked: \x4g reads as 4
        // with one character used, and is refused.
        if (ec != std::errc() || end != line.data() + i + 2) {
          error = "a bad \\x escape";
          return false;
        }
        t.text += static_cast<char>(value);
        i += 2;
      } else {
        error = "an unknown escape \\" + std::string(1, e);
        return false;
      }
    }
    if (!closed) {
      error = "a text without its closing quote";
      return false;
    }
    // The mirror of the check inside words: "a"b and "a""b" are refused, so tokens are separated
    // by at least one blank.
    if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
      error = "a word stuck to a quoted text";
      return false;
    }
    out.push_back(std::move(t));
  }
  return true;
}

// Succeeds only if the whole word is a number within low and high, both included: 12x stops at the
// x and fails. A leading + or blank is refused by from_chars, and a number too big for T gives an
// error, not a wrapped value. The output may have been written even when this returns false.
template <class T> bool Whole(const Token& t, T& out, T low, T high) {
  if (t.quoted) return false;
  const char* begin = t.text.data();
  const char* end = begin + t.text.size();
  auto [stop, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && stop == end && out >= low && out <= high;
}

// The same contract as Whole, for floats: the whole word must be used and both limits are
// included.
bool Real(const Token& t, float& out, float low, float high) {
  if (t.quoted) return false;
  const char* begin = t.text.data();
  const char* end = begin + t.text.size();
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
  // No floating-point from_chars there: strtof, refusing what from_chars would
  // (leading blanks or '+', hexadecimal, anything left over).
  if (begin == end || std::isspace(static_cast<unsigned char>(*begin)) || *begin == '+' ||
      t.text.find_first_of("xX") != std::string::npos)
    return false;
  std::string copy(t.text);
  char* stop = nullptr;
  out = std::strtof(copy.c_str(), &stop);
  return stop == copy.c_str() + copy.size() && std::isfinite(out) && out >= low && out <= high;
#else
  auto [stop, ec] = std::from_chars(begin, end, out);
  // from_chars also accepts the words inf and nan, and neither may get through as a coordinate or
  // a step.
  return ec == std::errc() && stop == end && std::isfinite(out) && out >= low && out <= high;
#endif
}

// Good for one run: part, lastFrame and the seen flags carry over from line to line and are not
// reset, which is why ParseRecording makes a new one each time.
class Parser {
 public:
  // Numbers lines from 1, counting blank ones and comments, so the number in an error matches an
  // editor's. The first bad line ends the parse, and handlers need not undo what they have already
  // stored.
  std::optional<Recording> Run(std::string_view text, std::string& error) {
    std::size_t at = 0;
    int lineNo = 0;
    while (at < text.size()) {
      ++lineNo;
      std::size_t newline = text.find('\n', at);
      // A last line without its newline is refused even if it looks complete: "12 down 500 30"
      // could be what is left of "12 down 500 300".
      if (newline == std::string_view::npos) return Fail(error, lineNo, "cut off (the file ends inside it)");
      std::string_view line = text.substr(at, newline - at);
      at = newline + 1;
      if (line.size() > kMaxLine) return Fail(error, lineNo, "longer than " + std::to_string(kMaxLine) + " bytes");
      if (line.find('\0') != std::string_view::npos) return Fail(error, lineNo, "holds a NUL byte");
      std::size_t first = line.find_first_not_of(" \t\r");
      // The # has to be the first character that is not a blank; further on it is part of a word.
      // Skipping blank lines here also means Tokens yields at least one token, which Line relies
      // on when it reads tokens[0].
      if (first == std::string_view::npos || line[first] == '#') continue;
      // New for each line, since the once check in Header takes a non-empty text as a failure.
      std::string why;
      if (!Tokens(line, tokens, why)) return Fail(error, lineNo, why);
      if (!Line(why)) return Fail(error, lineNo, why);
    }
    // Reached when there were no lines at all, or only blank lines and comments.
    if (part == Part::Magic) {
      error = "not a recording (empty)";
      return std::nullopt;
    }
    if (part == Part::Header) {
      error = "the file ends before its \"events\" line";
      return std::nullopt;
    }
    // Ending in Events or Final is accepted as a run that stopped early, and recording.end then
    // stays empty. The move leaves the parser's own recording spent.
    return std::move(recording);
  }

 private:
  // Moves forward only. The magic line leads to Header, the events line to Events, the first final
  // or end line to Final, and the end line to Done.
  enum class Part { Magic, Header, Events, Final, Done };

  static std::nullopt_t Fail(std::string& error, int lineNo, const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  }

  // Picks the handler by section, so the same word can mean different things: screen in the header
  // is the starting size, while in the events it follows a frame number.
  bool Line(std::string& why) {
    const std::string& word = tokens[0].text;
    switch (part) {
      case Part::Magic: {
        int version = 0;
        // The wide range lets a well-formed but unsupported version, such as 3, through to the
        // next check, which can say which formats are read.
        if (tokens[0].quoted || word != kMagic || tokens.size() != 2 || !Whole(tokens[1], version, 0, 1 << 30)) {
          why = "not a recording (it must begin with \"" + std::string(kMagic) + " " + std::to_string(kRecordingVersion) + "\")";
          return false;
        }
        if (version < kOldestRecordingVersion || version > kRecordingVersion) {
          why = "recording format " + std::to_string(version) + "; this game reads formats " +
                std::to_string(kOldestRecordingVersion) + " to " + std::to_string(kRecordingVersion);
          return false;
        }
        formatVersion = version;
        part = Part::Header;
        return true;
      }
      case Part::Header: return Header(why);
      case Part::Events:
        // The same line that ends the events is already the first of the final section, so it is
        // handled at once. From then on an event line is an error.
        if (!tokens[0].quoted && (word == "final" || word == "end")) {
          part = Part::Final;
          return Final(why);
        }
        return Event(why);
      case Part::Final: return Final(why);
      case Part::Done: why = "a line after the end line"; return false;
    }
    return false;
  }

  // Header lines may come in any order, as long as the events line is last.
  bool Header(std::string& why) {
    const std::string& key = tokens[0].text;
    // Marks the key as seen and fails on its second use. It answers by whether why is empty, so it
    // has to run before anything else writes there.
    auto once = [&](bool& seen) {
      if (seen) why = "\"" + key + "\" given twice";
      seen = true;
      return why.empty();
    };
    // n counts the key itself: count(3) for screen asks for two values, and the message says n -
    // 1.
    auto count = [&](std::size_t n) {
      if (tokens.size() != n) why = "\"" + key + "\" takes " + std::to_string(n - 1) + " value" + (n == 2 ? "" : "s");
      return tokens.size() == n;
    };
    if (tokens[0].quoted) {
      why = "a quoted text where a header word belongs";
      return false;
    }
    if (key == "game") {
      if (!once(seenGame) || !count(2)) return false;
      if (!tokens[1].quoted) return Why(why, "the game's version is a quoted text");
      recording.game = tokens[1].text;
    } else if (key == "seed") {
      if (!once(seenSeed) || !count(2)) return false;
      // The limits span all 64 bits, so only the form of the number and overflow can fail here.
      if (!Whole(tokens[1], recording.seed, std::uint64_t{0}, ~std::uint64_t{0})) return Why(why, "the seed is a whole number");
    } else if (key == "step") {
      if (!once(seenStep) || !count(2)) return false;
      if (!Real(tokens[1], recording.step, 1e-4f, Clock::maxDeltaTime) || recording.step <= 0)
        return Why(why, "the step is seconds a frame, above 0 and at most " + Number(Clock::maxDeltaTime));
    } else if (key == "screen") {
      if (!once(seenScreen) || !count(3)) return false;
      if (!ScreenSize(recording.screen, 1)) return Why(why, "the screen is a width and a height in pixels, 1 to " + std::to_string(kMaxScreen));
    } else if (key == "network") {
      if (!once(seenNetwork) || !count(2)) return false;
      int n = 0;
      if (!Whole(tokens[1], n, 0, 1)) return Why(why, "network is 0 or 1");
      recording.networkReachable = n == 1;
    } else if (key == "clock") {
      if (!once(seenClock) || !count(3)) return false;
      if (!Whole(tokens[1], recording.clock.startSeconds, std::int64_t{0}, std::int64_t{1} << 40) ||
          !Whole(tokens[2], recording.clock.utcOffsetSeconds, -18 * 3600, 18 * 3600))
        return Why(why, "the clock is UTC seconds since 1970 and a zone offset in seconds (at most 18 hours)");
    } else if (key == "setting" || key == "remote") {
      // These keys may repeat, unlike the others, so there is no seen flag; Entry refuses a
      // duplicate stored key instead.
      return Entry(key == "setting" ? recording.settings : recording.remoteValues, why);
    } else if (key == "events") {
      if (!count(1)) return false;
      // The network line is not required: without it, networkReachable keeps its default of true.
      // Stored settings and remote values may be missing too.
      for (auto [seen, name] : {std::pair{seenGame, "game"}, {seenSeed, "seed"}, {seenStep, "step"}, {seenScreen, "screen"},
                                {seenClock, "clock"}})
        if (!seen) return Why(why, std::string("the header has no \"") + name + "\" line");
      part = Part::Events;
    } else {
      return Why(why, "an unknown header line \"" + key + "\"");
    }
    return true;
  }

  // Sets the message and returns false, so a handler can fail in one return statement.
  static bool Why(std::string& why, std::string text) {
    why = std::move(text);
    return false;
  }

  // The width and height from token `at` on.
  bool ScreenSize(Vec2& out, std::size_t at) {
    int w = 0, h = 0;
    if (!Whole(tokens[at], w, 1, kMaxScreen) || !Whole(tokens[at + 1], h, 1, kMaxScreen)) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
  }

  // `int|text "KEY" VALUE` from the second token on.
  bool Entry(SettingsEntries& into, std::string& why) {
    if (tokens.size() != 4 || tokens[1].quoted || (tokens[1].text != "int" && tokens[1].text != "text") || !tokens[2].quoted)
      return Why(why, "a stored value is: " + tokens[0].text + " int|text \"KEY\" VALUE");
    const std::string& key = tokens[2].text;
    // The store keeps an int and a text apart, so a key may have one of each.
    bool isInt = tokens[1].text == "int";
    // Refused rather than overwritten, so the result does not depend on which of two lines came
    // last.
    if (isInt ? into.ints.contains(key) : into.texts.contains(key))
      return Why(why, "the " + tokens[1].text + " " + Quoted(key) + " is given twice");
    if (isInt) {
      std::int32_t v = 0;
      if (!Whole(tokens[3], v, INT32_MIN, INT32_MAX)) return Why(why, "the value of " + Quoted(key) + " is not a 32-bit whole number");
      into.ints[key] = v;
    } else {
      if (!tokens[3].quoted) return Why(why, "the value of " + Quoted(key) + " is a quoted text");
      into.texts[key] = tokens[3].text;
    }
    return true;
  }

  bool Frame(const Token& t, long long& frame, std::string& why) {
    if (!Whole(t, frame, 0LL, kMaxRecordedFrames))
      return Why(why, "a frame is a whole number from 0 to " + std::to_string(kMaxRecordedFrames));
    return true;
  }

  // Everything is read into a local event that joins the list only after the last check. The frame
  // is tokens[0] and the word tokens[1], so values start at tokens[2].
  bool Event(std::string& why) {
    if (tokens.size() < 2 || tokens[1].quoted) return Why(why, "an event is: FRAME WHAT ...");
    // Checked before the event is added, so the list stops at the limit itself.
    if (recording.events.size() >= kMaxRecordedEvents)
      return Why(why, "more than " + std::to_string(kMaxRecordedEvents) + " events, more than a recording may hold");
    RecordedEvent e;
    if (!Frame(tokens[0], e.frame, why)) return false;
    // Equal frames are fine and keep their file order. Replayer::BeforeFrame walks the list once
    // from the front and depends on frames not going down.
    if (e.frame < lastFrame) return Why(why, "frame " + std::to_string(e.frame) + " comes after frame " + std::to_string(lastFrame));
    const std::string& what = tokens[1].text;
    auto count = [&](std::size_t n) {
      // The frame and the word take two of the n tokens, hence n - 2: a move with count(4) takes 2
      // values.
      if (tokens.size() != n) why = "\"" + what + "\" takes " + std::to_string(n - 2) + " value" + (n == 3 ? "" : "s");
      return tokens.size() == n;
    };
    if (what == "down" || what == "move" || what == "up") {
      if (!count(4)) return false;
      e.kind = what == "down" ? RecordedEvent::Kind::Down : what == "move" ? RecordedEvent::Kind::Move : RecordedEvent::Kind::Up;
      if (!Real(tokens[2], e.point.x, -kMaxCoordinate, kMaxCoordinate) || !Real(tokens[3], e.point.y, -kMaxCoordinate, kMaxCoordinate))
        return Why(why, "a pointer event is at two finite pixel numbers");
    } else if (what == "back") {
      if (!count(2)) return false;
      e.kind = RecordedEvent::Kind::Back;
    } else if (what == "focus") {
      if (!count(3)) return false;
      int f = 0;
      if (!Whole(tokens[2], f, 0, 1)) return Why(why, "focus is 0 or 1");
      e.kind = RecordedEvent::Kind::Focus;
      e.focused = f == 1;
    } else if (what == "screen") {
      if (!count(4)) return false;
      e.kind = RecordedEvent::Kind::Screen;
      // The size shares the point field with pointer positions, so a reader of the event has to
      // look at kind first. The values start at token 2 here, at token 1 in the header.
      if (!ScreenSize(e.point, 2)) return Why(why, "the screen is a width and a height in pixels, 1 to " + std::to_string(kMaxScreen));
    } else if (what == "load") {
      if (!count(3)) return false;
      if (!tokens[2].quoted || tokens[2].text.empty()) return Why(why, "a load names its scene as a quoted text");
      e.kind = RecordedEvent::Kind::Load;
      e.scene = tokens[2].text;
    } else if (what == "digest" && formatVersion >= 2) {
      // In a format 1 file this branch is not taken, and a digest line is reported as an unknown
      // event.
      if (!count(4)) return false;
      e.kind = RecordedEvent::Kind::Digest;
      if (!Whole(tokens[2], e.draws, std::uint64_t{0}, ~std::uint64_t{0}) || !Hex(tokens[3], e.digest))
        return Why(why, "a digest is: FRAME digest DRAWS HEX (up to 16 hex digits)");
    } else {
      return Why(why, "an unknown event \"" + what + "\"");
    }
    // Replayer::BeforeFrame relies on this: it treats a failed load of event 0 as a replay that
    // cannot start.
    if (recording.events.empty() && (e.kind != RecordedEvent::Kind::Load || e.frame != 0))
      return Why(why, "the first event is the start scene: 0 load \"NAME\"");
    lastFrame = e.frame;
    recording.events.push_back(std::move(e));
    return true;
  }

  // Takes any number of final lines, then one end line. Since part is Final by now, both come here
  // whatever stood before them.
  bool Final(std::string& why) {
    if (tokens[0].quoted) return Why(why, "an end line or a final value belongs here");
    if (tokens[0].text == "final") {
      // Final values gather in this separate object and reach the recording only with a valid end
      // line. A file cut between the two therefore reads as having no end, not half of one.
      if (!end) end.emplace();
      return Entry(end->settings, why);
    }
    if (tokens[0].text != "end") return Why(why, "after the final values only the end line may come");
    if (tokens.size() != 5) return Why(why, "the end line is: end FRAME \"SCENE\" DRAWS DIGEST");
    if (!end) end.emplace();
    if (!Frame(tokens[1], end->frame, why)) return false;
    // The run may end on the frame of its last event: with a last event at 40, end 40 passes and
    // end 39 fails.
    if (end->frame < lastFrame) return Why(why, "the run ends at frame " + std::to_string(end->frame) + ", before its last event");
    if (!tokens[2].quoted) return Why(why, "the end line names its scene as a quoted text");
    end->scene = tokens[2].text;
    if (!Whole(tokens[3], end->draws, std::uint64_t{0}, ~std::uint64_t{0})) return Why(why, "the draws are a whole number");
    if (!Hex(tokens[4], end->digest)) return Why(why, "the digest is up to 16 hex digits");
    recording.end = std::move(end);
    part = Part::Done;
    return true;
  }

  // At most 16 digits, so the value always fits 64 bits. Either case and leading zeros are
  // accepted, but 0x1f is not, as from_chars stops at the x.
  static bool Hex(const Token& t, std::uint64_t& out) {
    if (t.quoted || t.text.empty() || t.text.size() > 16) return false;
    auto [stop, ec] = std::from_chars(t.text.data(), t.text.data() + t.text.size(), out, 16);
    return ec == std::errc() && stop == t.text.data() + t.text.size();
  }

  Recording recording;
  std::optional<RecordingEnd> end;
  int formatVersion = kRecordingVersion;
  // The current line, split. Handlers keep references into it, which hold until Run splits the
  // next line.
  std::vector<Token> tokens;
  Part part = Part::Magic;
  // The frame of the latest accepted event, the lower limit for the next event and for the end
  // line.
  long long lastFrame = 0;
  bool seenGame = false, seenSeed = false, seenStep = false, seenScreen = false, seenNetwork = false, seenClock = false;
};

// Xors in each byte and then multiplies, wrapping at 64 bits. The result goes back into h, so what
// was hashed before affects what follows and the order of calls matters.
void Digest(std::uint64_t& h, const void* data, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (std::size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ULL;
}

// Hashes the object itself, then its children in order, so reordering siblings that differ changes
// the sum. The values are local ones: a moved parent changes its own part, not its children's.
void Digest(std::uint64_t& h, const GameObject& o) {
  Digest(h, o.Name().data(), o.Name().size());
  Vec2 p = o.LocalPosition(), s = o.LocalScale();
  float r = o.LocalRotation();
  // The floats are hashed by their bytes, so a difference in the last bit counts, and 0 and -0
  // count as different. Changing the order or number of values here makes digests in existing
  // recordings stop matching.
  float values[5] = {p.x, p.y, s.x, s.y, r};
  Digest(h, values, sizeof values);
  unsigned char active = o.ActiveSelf() ? 1 : 0;
  Digest(h, &active, 1);
  for (const GameObject* child : o.Children()) Digest(h, *child);
}

}  // namespace

std::optional<Recording> ParseRecording(std::string_view text, std::string& error) { return Parser().Run(text, error); }

// The size is checked before memory is taken for the text, so a file over the limit costs nothing
// but the message.
std::optional<Recording> ReadRecording(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = file.string() + ": cannot read it (" + ec.message() + ")";
    return std::nullopt;
  }
  if (size > kMaxRecordingBytes) {
    error = file.string() + ": " + std::to_string(size) + " bytes, more than a recording may hold (" +
            std::to_string(kMaxRecordingBytes) + ")";
    return std::nullopt;
  }
  // Binary mode keeps the bytes as stored. Translated line ends could make the text shorter than
  // the size asked for, and the read would fail.
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<std::size_t>(size), '\0');
  // read fails if fewer bytes arrive than file_size gave, for instance when the file shrank in
  // between. An empty file passes and is refused by the parser.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = file.string() + ": cannot read it";
    return std::nullopt;
  }
  auto recording = ParseRecording(text, error);
  if (!recording) error = file.string() + ": " + error;
  return recording;
}

// Writes the current version even if the recording was read from an older format. The events line
// goes last, as the parser takes no header lines after it.
std::string HeaderLines(const Recording& r) {
  std::string out = std::string(kMagic) + " " + std::to_string(kRecordingVersion) + "\n";
  out += "game " + Quoted(r.game) + "\n";
  out += "seed " + std::to_string(r.seed) + "\n";
  out += "step " + Number(r.step) + "\n";
  // Written as whole numbers, since ScreenSize refuses a fraction; the cast drops one if there is
  // any.
  out += "screen " + std::to_string(static_cast<int>(r.screen.x)) + " " + std::to_string(static_cast<int>(r.screen.y)) + "\n";
  out += std::string("network ") + (r.networkReachable ? "1" : "0") + "\n";
  out += "clock " + std::to_string(r.clock.startSeconds) + " " + std::to_string(r.clock.utcOffsetSeconds) + "\n";
  out += Entries("setting", r.settings);
  out += Entries("remote", r.remoteValues);
  return out + "events\n";
}

// Gives one line with as many values as Parser::Event counts for that word, so a change to either
// has to be made in both.
std::string EventLine(const RecordedEvent& e) {
  std::string out = std::to_string(e.frame) + " ";
  switch (e.kind) {
    case RecordedEvent::Kind::Down: out += "down " + Number(e.point.x) + " " + Number(e.point.y); break;
    case RecordedEvent::Kind::Move: out += "move " + Number(e.point.x) + " " + Number(e.point.y); break;
    case RecordedEvent::Kind::Up: out += "up " + Number(e.point.x) + " " + Number(e.point.y); break;
    case RecordedEvent::Kind::Back: out += "back"; break;
    case RecordedEvent::Kind::Focus: out += std::string("focus ") + (e.focused ? "1" : "0"); break;
    case RecordedEvent::Kind::Screen:
      out += "screen " + std::to_string(static_cast<int>(e.point.x)) + " " + std::to_string(static_cast<int>(e.point.y));
      break;
    case RecordedEvent::Kind::Load: out += "load " + Quoted(e.scene); break;
    case RecordedEvent::Kind::Digest: out += "digest " + std::to_string(e.draws) + " " + HexText(e.digest); break;
  }
  return out + "\n";
}

// The final settings come first because the parser takes nothing but blank lines and comments
// after the end line.
std::string EndLines(const RecordingEnd& end) {
  return Entries("final", end.settings) + "end " + std::to_string(end.frame) + " " + Quoted(end.scene) + " " +
         std::to_string(end.draws) + " " + HexText(end.digest) + "\n";
}

// Starts from a fixed value, which is also the result for a world without roots. One sum runs
// through all roots, so their order counts.
std::uint64_t WorldDigest(const World& world) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (const GameObject* root : world.Roots()) Digest(h, *root);
  return h;
}

}  // namespace engine
