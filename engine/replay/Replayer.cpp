/*
 * Plays a recording back into a world and tells whether the run went the same way. Before each
 * frame, BeforeFrame hands the events that are due to the input and scene systems, and checks
 * digest events against the live world. Done says when the last frame is reached, and CompareEnd
 * then holds the final state against the recorded one. The position in the event list, the
 * recorded screen size and the first frame that differed carry over between calls, so frames have
 * to be played in order.
 */
#include "engine/replay/Replayer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace engine {

// Gives the platform the settings, remote values and network answer the recorded run began with.
// The seed, step and clock are not passed on here.
PlatformOptions ReplayPlatform(const Recording& recording) {
  PlatformOptions o;
  o.memoryStore = true;
  o.startSettings = recording.settings;
  o.startRemoteValues = recording.remoteValues;
  o.scriptedHttp = true;
  o.fakeDevice = true;
  o.networkReachable = recording.networkReachable ? 1 : 0;
  return o;
}

Replayer::Replayer(World& w, const Recording& r) : world(w), recording(r), screen(r.screen) {
  // Without an end line the run goes one frame past the last event, so that event's own frame is
  // still played: a last event at 40 gives 41, and Done is still false at 40.
  if (recording.end) endFrame = recording.end->frame;
  else if (!recording.events.empty()) endFrame = recording.events.back().frame + 1;
}

bool Replayer::Done() const { return world.Time().frameCount >= endFrame; }

// Maps a recorded pixel to the same place in the view on the present screen. If the viewport was
// {100, 0, 800, 600} and is now {0, 0, 1600, 1200}, then x = 500 becomes 0 + 400 * 1600 / 800 =
// 800.
Vec2 Replayer::ToScreen(Vec2 p) const {
  Vec2 now = Camera::ScreenSize();
  // Equal sizes return the recorded numbers untouched, with no rounding from the division.
  if (now.x == screen.x && now.y == screen.y) return p;
  const Camera* camera = Camera::Main(world);
  OrthoView view = camera ? camera->View() : OrthoView{};
  Rect from = view.Viewport(screen), to = view.Viewport(now);
  // Avoids dividing by zero when the recorded viewport has no area.
  if (from.w <= 0 || from.h <= 0) return p;
  return {to.x + (p.x - from.x) * to.w / from.w, to.y + (p.y - from.y) * to.h / from.h};
}

bool Replayer::BeforeFrame() {
  long long frame = world.Time().frameCount;
  Input* input = world.GetSystem<Input>();
  SceneManager* scenes = world.GetSystem<SceneManager>();
  // Takes every event up to this frame, not just those exactly on it, so none is left behind.
  // Several on one frame go out in file order.
  for (; next < recording.events.size() && recording.events[next].frame <= frame; ++next) {
    const RecordedEvent& e = recording.events[next];
    switch (e.kind) {
      case RecordedEvent::Kind::Down:
      case RecordedEvent::Kind::Move:
      case RecordedEvent::Kind::Up: {
        PointerAction action = e.kind == RecordedEvent::Kind::Down ? PointerAction::Down
                               : e.kind == RecordedEvent::Kind::Up ? PointerAction::Up
                                                                   : PointerAction::Move;
        if (input) input->Push({action, ToScreen(e.point)});
        break;
      }
      case RecordedEvent::Kind::Back:
        if (input) input->PushBack();
        break;
      case RecordedEvent::Kind::Focus:
        if (input) input->PushFocus(e.focused);
        break;
      // Changes only the size that ToScreen maps from, so pointer events after this one are read
      // against the new size. The real window is left alone.
      case RecordedEvent::Kind::Screen: screen = e.point; break;
      case RecordedEvent::Kind::Digest: CompareDigest(e); break;
      case RecordedEvent::Kind::Load: {
        if (beforeLoad) beforeLoad(e.scene);
        bool loaded = scenes && scenes->LoadSceneNow(e.scene);
        // Only the start scene is fatal. A later load that fails is passed over, and the
        // comparisons show whether it mattered.
        if (!loaded && next == 0) return false;
        break;
      }
    }
  }
  return true;
}

// Recorded at the end of frame N, met here before frame N+1 runs: the same
// moment, before any load or input the recording gives that frame.
void Replayer::CompareDigest(const RecordedEvent& d) {
  if (apartAt >= 0) return;  // the first difference is the one worth telling
  std::vector<std::string> apart;
  if (Random::Draws() != d.draws)
    apart.push_back(std::to_string(Random::Draws()) + " random draws, the recorded run had made " + std::to_string(d.draws));
  if (WorldDigest(world) != d.digest) apart.push_back("the objects stand otherwise than in the recorded run");
  if (apart.empty()) {
    // Kept for the error message, which narrows the divergence to the frames between this one and
    // the one that failed.
    matchedAt = d.frame;
    return;
  }
  // Stops further digest checks and also makes CompareEnd return false, even if the two runs end
  // alike.
  apartAt = d.frame;
  std::string scene = world.GetSystem<SceneManager>() ? world.GetSystem<SceneManager>()->ActiveSceneName() : std::string();
  for (const std::string& line : apart)
    Log::Error("replay: went apart from the recording by frame " + std::to_string(d.frame) + " (in scene \"" + scene +
               "\"; it was alike at frame " + std::to_string(matchedAt) + "): " + line);
}

// Collects every difference before logging, so one replay shows them all. A recording without an
// end counts as a failure, not as a match.
bool Replayer::CompareEnd() const {
  if (!recording.end) {
    Log::Error("replay: the recording has no end line (its run stopped before closing it, or the file was cut): "
               "nothing to compare the replay with");
    return false;
  }
  const RecordingEnd& end = *recording.end;
  std::vector<std::string> apart;
  auto* scenes = world.GetSystem<SceneManager>();
  std::string scene = scenes ? scenes->ActiveSceneName() : std::string();
  if (scene != end.scene) apart.push_back("the scene is \"" + scene + "\", the recorded run ended in \"" + end.scene + "\"");
  // Stays empty if there is no settings store, and each recorded setting is then reported as
  // missing.
  SettingsEntries settings;
  if (auto* platform = world.GetSystem<PlatformSystem>(); platform && platform->services.settings)
    settings = platform->services.settings->Entries();
  for (const auto& [key, value] : end.settings.ints)
    if (auto it = settings.ints.find(key); it == settings.ints.end() || it->second != value)
      apart.push_back("the setting \"" + key + "\" is " + (it == settings.ints.end() ? "not there" : std::to_string(it->second)) +
                      ", the recorded run left " + std::to_string(value));
  // The loop above finds settings that are missing or changed; this one finds those only the
  // replay has. Texts get the same two passes, but their values are not logged.
  for (const auto& [key, value] : settings.ints)
    if (!end.settings.ints.contains(key)) apart.push_back("the setting \"" + key + "\" is " + std::to_string(value) + ", the recorded run left none");
  for (const auto& [key, value] : end.settings.texts)
    if (auto it = settings.texts.find(key); it == settings.texts.end() || it->second != value)
      apart.push_back("the text setting \"" + key + "\" differs from what the recorded run left");
  for (const auto& [key, value] : settings.texts)
    if (!end.settings.texts.contains(key)) apart.push_back("the text setting \"" + key + "\" is there, the recorded run left none");
  if (Random::Draws() != end.draws)
    apart.push_back(std::to_string(Random::Draws()) + " random draws, the recorded run made " + std::to_string(end.draws));
  if (WorldDigest(world) != end.digest) apart.push_back("the objects stand otherwise than in the recorded run");
  for (const std::string& line : apart) Log::Error("replay: went apart from the recording at frame " + std::to_string(end.frame) + ": " + line);
  return apart.empty() && apartAt < 0;
}

}  // namespace engine
