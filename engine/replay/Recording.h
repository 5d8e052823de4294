#pragma once
// Recording: a recorded run as a text file, everything a replay needs to play it again exactly.
//
// A recorded run: everything a replay needs to play it again exactly, as a
// text file of one fact a line, written as the run goes (a run that crashes
// leaves every line before the crash):
//
//   tinyday-recording 2          the format and its version (first line)
//   game "1.0.0"                 the game's version that recorded it
//   seed 8734021                 the random source's seed
//   step 0.0166666675            simulated seconds a frame, fixed
//   screen 1000 600              the screen in pixels when the run began
//   network 1                    what the device said about the network (pinned)
//   clock 1766557315 3600        the date and time it began (UTC seconds) and its
//                                  zone's offset: the run's wall clock (WallClock.h)
//   setting int "IsSound" 1      the stored settings the run began with,
//   setting text "KEY" "VALUE"   one line each
//   remote int|text "KEY" ...    the stored remote values it began with
//   events
//   0 load "Play9"               the start scene (loads from outside the game)
//   12 down 500 300              pointer down/move/up at screen pixels, queued
//   13 move 505.5 301              before frame 12 (frames count from 0)
//   15 up 505.5 301
//   20 back                      the back key
//   31 focus 0                   the window lost (0) or gained (1) the focus
//   40 screen 1280 800           the screen changed size
//   120 digest 3021 9f2c41d07a6b55e3
//                                at the end of frame 120: how many random draws
//                                the run had made and a digest of its objects;
//                                every kDigestEveryFrames frames, so a replay
//                                that goes apart says near which frame it did
//   final int "IsSound" 1        the stored settings when the run ended
//   end 1234 "SelectLevel" 3021 9f2c41d07a6b55e3
//                                the run's last frame, its scene, how many random
//                                draws it made and a digest of its objects
//
// Format 1 is format 2 without digest lines; both are read, format 2 is
// written. Blank lines and lines starting with '#' are skipped. Texts are in double
// quotes with \" \\ and \xHH escapes. Event frames never go down. A file
// without its end line is a run that stopped before closing it (a crash): it
// replays, but there is nothing to compare it with.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/WallClock.h"
#include "engine/platform/SettingsStore.h"

namespace engine {

class World;

constexpr int kRecordingVersion = 2;
constexpr int kOldestRecordingVersion = 1;
// Two seconds at 60 frames a second.
constexpr long long kDigestEveryFrames = 120;

struct RecordedEvent {
  enum class Kind { Down, Move, Up, Back, Focus, Screen, Load, Digest } kind = Kind::Move;
  long long frame = 0;
  Vec2 point;          // Down, Move, Up: screen pixels; Screen: width and height
  bool focused = false;  // Focus
  std::string scene;   // Load
  std::uint64_t draws = 0, digest = 0;  // Digest
};

struct RecordingEnd {
  long long frame = 0;
  std::string scene;
  SettingsEntries settings;
  std::uint64_t draws = 0;
  std::uint64_t digest = 0;
};

struct Recording {
  std::string game;
  std::uint64_t seed = 0;
  float step = 1.f / 60.f;
  Vec2 screen{1000, 600};
  bool networkReachable = true;
  WallClock::Pin clock;
  SettingsEntries settings, remoteValues;
  std::vector<RecordedEvent> events;
  std::optional<RecordingEnd> end;
};

// What a recording may hold at most, so that a hostile file cannot make a
// replay run for ever or take the machine's memory: frames (two days at 60 a
// second), events (a million touches of play) and bytes.
constexpr long long kMaxRecordedFrames = 2LL * 24 * 60 * 60 * 60;
constexpr std::size_t kMaxRecordedEvents = 4'000'000;
constexpr std::uintmax_t kMaxRecordingBytes = 96u << 20;

// Null, with "line N: what is wrong" in `error`, for anything but a whole,
// well-formed recording (an end line is not required).
std::optional<Recording> ParseRecording(std::string_view text, std::string& error);
// The file, read and parsed; `error` names the file.
std::optional<Recording> ReadRecording(const std::filesystem::path& file, std::string& error);

// The lines of the format, each ending in a newline.
std::string HeaderLines(const Recording& recording);  // through "events"
std::string EventLine(const RecordedEvent& event);
std::string EndLines(const RecordingEnd& end);        // the final settings and the end line

// What two runs that went alike share at the same frame: every object in the
// world, active or not, with its transform and active flag, in tree order.
std::uint64_t WorldDigest(const World& world);

}  // namespace engine
