/*
 * Writes a run to a file while the world plays it. The constructor writes the header, then sets
 * Input's observer and adds a FrameEndHook, which lead to Observe and EndOfFrame; their lines,
 * like those of SceneLoad and Finish, go through Write. A null `out` means recording has stopped,
 * whether by a failed open, a failed write or Finish. The world must outlive the recorder, whose
 * destructor still reaches into it.
 */
#include "engine/replay/Recorder.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/replay/Recording.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// The last thing in a frame (added after every other system, so after the
// pending scene load): where the recorder takes its digests.
class FrameEndHook final : public System {
 public:
  explicit FrameEndHook(std::function<void()> run) : run(std::move(run)) {}
  void EndOfFrame() override {
    // Empty once the recorder has stopped: the world still runs this system, but the callback held
    // a pointer to the recorder.
    if (run) run();
  }
  std::function<void()> run;
};

namespace {
SettingsEntries EntriesOf(SettingsStore* store) { return store ? store->Entries() : SettingsEntries{}; }
}  // namespace

Recorder::Recorder(World& w, const std::filesystem::path& f, const RecordingStart& start) : world(w), file(f) {
  out = std::fopen(file.string().c_str(), "wb");
  if (!out) {
    Log::Error("recording: cannot write " + file.string());
    // Leaves before the observer and hook are set, so a recorder without a file never listens.
    return;
  }
  Recording header;
  header.game = start.game;
  header.seed = start.seed;
  header.step = start.step;
  header.networkReachable = start.networkReachable;
  header.clock = start.clock;
  // Also kept in `screen`, the size Observe compares against.
  header.screen = screen = Camera::ScreenSize();
  if (auto* platform = world.GetSystem<PlatformSystem>()) {
    header.settings = EntriesOf(platform->services.settings);
    header.remoteValues = EntriesOf(platform->services.remoteValues);
  }
  // Written before the observer is set, so no event line can come ahead of the header.
  Write(HeaderLines(header));
  if (auto* input = world.GetSystem<Input>()) input->observer = [this](const InputEvent& e) { Observe(e); };
  hook = world.AddSystem<FrameEndHook>([this] { EndOfFrame(); });
}

Recorder::~Recorder() {
  // Both callbacks capture this recorder and would otherwise be called after it is gone.
  if (auto* input = world.GetSystem<Input>()) input->observer = nullptr;
  if (hook) hook->run = nullptr;
  if (out) std::fclose(out);
}

void Recorder::EndOfFrame() {
  long long frame = world.Time().frameCount;
  if (!out || frame % kDigestEveryFrames != 0) return;
  RecordedEvent d{RecordedEvent::Kind::Digest, frame};
  d.draws = Random::Draws();
  d.digest = WorldDigest(world);
  Write(EventLine(d));
}

void Recorder::Write(const std::string& lines) {
  if (!out) return;
  // Flushed each time, as buffered output may only show a full disk then. After a failure `out` is
  // null and later writes do nothing.
  if (std::fwrite(lines.data(), 1, lines.size(), out) != lines.size() || std::fflush(out) != 0) {
    Log::Error("recording: cannot write " + file.string() + "; the recording stops here");
    std::fclose(out);
    out = nullptr;
  }
}

void Recorder::Observe(const InputEvent& e) {
  RecordedEvent r;
  r.frame = world.Time().frameCount;
  // Points are pixels of the screen they were made on: a new size is said first.
  if (Vec2 now = Camera::ScreenSize(); now.x != screen.x || now.y != screen.y) {
    // Updated at once, so each change of size is written a single time.
    screen = now;
    RecordedEvent resized{RecordedEvent::Kind::Screen, r.frame, now};
    Write(EventLine(resized));
  }
  switch (e.kind) {
    case InputEvent::Kind::Back: r.kind = RecordedEvent::Kind::Back; break;
    case InputEvent::Kind::Focus:
      r.kind = RecordedEvent::Kind::Focus;
      r.focused = e.focused;
      break;
    case InputEvent::Kind::Pointer:
      // Any action other than Down or Up is recorded as a Move.
      r.kind = e.pointer.action == PointerAction::Down ? RecordedEvent::Kind::Down
               : e.pointer.action == PointerAction::Up ? RecordedEvent::Kind::Up
                                                       : RecordedEvent::Kind::Move;
      r.point = e.pointer.screen;
      break;
  }
  Write(EventLine(r));
}

void Recorder::SceneLoad(const std::string& name) {
  RecordedEvent r{RecordedEvent::Kind::Load, world.Time().frameCount};
  r.scene = name;
  Write(EventLine(r));
}

void Recorder::Finish() {
  if (!out) return;
  RecordingEnd end;
  end.frame = world.Time().frameCount;
  if (auto* scenes = world.GetSystem<SceneManager>()) end.scene = scenes->ActiveSceneName();
  if (auto* platform = world.GetSystem<PlatformSystem>()) end.settings = EntriesOf(platform->services.settings);
  end.draws = Random::Draws();
  end.digest = WorldDigest(world);
  Write(EndLines(end));
  // Checked again because Write closes the file itself when it fails, and a second close would be
  // invalid.
  if (out) std::fclose(out);
  out = nullptr;
  if (auto* input = world.GetSystem<Input>()) input->observer = nullptr;
  if (hook) hook->run = nullptr;
}

}  // namespace engine
