#pragma once
// Plays a recording (Recording.h) into a world made for it, frame by frame:
//
//   Random::Seed(recording.seed);                   // before the world is made
//   WallClock::PinTo(recording.clock);
//   RuntimeOptions runtime = ...;
//   runtime.platform = ReplayPlatform(recording);   // the recorded stores, no network
//   InstallEngine(world, runtime);
//   Replayer replay(world, recording);
//   while (replay.BeforeFrame() && !replay.Done()) world.Frame(recording.step);
//   bool same = replay.CompareEnd();
//
// Live input must not reach the world meanwhile. A point recorded on a screen
// of another size goes where it lands in the same place of the view.
#include <functional>
#include <string>

#include "engine/platform/Services.h"
#include "engine/replay/Recording.h"

namespace engine {

class World;

// Memory stores that begin with the recorded values (nothing of the user's is
// read or written), no network (every request fails as offline), and a device
// that opens nothing and says what the recorded device said.
PlatformOptions ReplayPlatform(const Recording& recording);

class Replayer {
 public:
  Replayer(World& world, const Recording& recording);

  // Queues the input recorded for the frame about to run, and loads the scenes
  // the recording loaded before it (also at the end frame, which does not run:
  // a harness's load after its last frame). False when the start scene did not
  // load. Calling it again before the frame runs does nothing more.
  bool BeforeFrame();
  // The recorded run's last frame has run (or, without an end line, the frame
  // of its last event).
  bool Done() const;
  long long EndFrame() const { return endFrame; }
  // Said just before each scene the recording loads (a recorder of the replay).
  std::function<void(const std::string&)> beforeLoad;

  // After the last frame: an error line for each way the world differs from
  // the recorded end; true when none does, nor any digest on the way. False,
  // with its own error line, when the recording has no end to compare with.
  bool CompareEnd() const;
  // The first frame whose recorded digest the replay did not match (an error
  // line said so when it was met), or -1.
  long long ApartAt() const { return apartAt; }

 private:
  Vec2 ToScreen(Vec2 recorded) const;
  void CompareDigest(const RecordedEvent& digest);

  World& world;
  const Recording& recording;
  std::size_t next = 0;
  long long endFrame = 0;
  long long apartAt = -1, matchedAt = 0;  // matchedAt: the last frame known alike (the start is)
  Vec2 screen;  // the recorded screen, as of the last event
};

}  // namespace engine
