#pragma once
// Records a run as it goes (format in Recording.h).
// The header at once, then every input that reaches the world from outside the
// game (the window's pointer, keys and focus, or scripted touches) with the
// frame it is queued for, each line on disk as soon as it is written, so a
// crash loses nothing before it. Every kDigestEveryFrames frames, at the end of
// the frame, a digest line says how the world stands. The run must be one a
// replay can make again: its random source seeded with `seed` and its wall
// clock pinned to `clock` before the world was made, and each frame `step`
// long.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/WallClock.h"

namespace engine {

class World;
struct InputEvent;
class FrameEndHook;

struct RecordingStart {
  std::string game;       // the game's version
  std::uint64_t seed = 0;
  float step = 1.f / 60.f;
  bool networkReachable = true;  // what the device was pinned to
  WallClock::Pin clock;          // what the wall clock was pinned to
};

class Recorder {
 public:
  // The world has its engine installed; its stores are read now for the header.
  // A file that cannot be written is an error line, and Ok() is false.
  Recorder(World& world, const std::filesystem::path& file, const RecordingStart& start);
  // Stops recording. A recorder that was not finished leaves no end line.
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  bool Ok() const { return out != nullptr; }
  const std::filesystem::path& File() const { return file; }
  // A scene loaded from outside the game (the start scene, a harness's), said
  // just before it loads.
  void SceneLoad(const std::string& name);
  // Writes the end (the frame, the active scene, the stored settings, the
  // random draws and the world's digest, as they are now) and closes the file.
  // Later calls do nothing.
  void Finish();

 private:
  void Observe(const InputEvent& event);
  void EndOfFrame();
  void Write(const std::string& lines);

  World& world;
  FrameEndHook* hook = nullptr;  // a system of the world, told to stop when the recorder goes
  std::filesystem::path file;
  std::FILE* out = nullptr;
  Vec2 screen;
};

}  // namespace engine
