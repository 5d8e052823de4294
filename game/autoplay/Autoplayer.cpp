/*
 * Plays the game through simulated touches, stepped once a frame. Input advances a private clock,
 * then EndOfFrame notices a scene change, takes the level's figures and either waits, sends one
 * queued touch or, with the queue empty, asks Decide for the next action. Act picks that action in
 * a fixed order of priority and queues its touches as functions that give their world point when
 * sent, so they can follow things that move. Send turns each point into screen coordinates for the
 * input queue. Being stuck or reaching the end of the day stops further decisions.
 */
#include "game/autoplay/Autoplayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Services.h"
#include "engine/platform/SimulatedAdsProvider.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/RubHint.h"
#include "game/interaction/VisibleHints.h"
#include "game/shell/NextLevelHelper.h"
#include "game/shell/PopupFinishScreen.h"

namespace game {
namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr float kTapHold = 0.1f;      // finger down this long on a tap
constexpr float kAfterTap = 0.6f;     // the child watches what the tap did
constexpr float kDragSeconds = 0.8f;  // carrying an item
constexpr int kDragSteps = 12;
constexpr float kDragHold = 0.2f;     // the item rests on its place before the finger lifts
constexpr float kAfterDrag = 0.8f;
constexpr float kRubSpeed = 4.f;      // world units a second, a child's brisk rub
constexpr int kRubPasses = 8;         // over the whole path, before the finger lifts to look
constexpr float kAfterRub = 0.8f;
constexpr float kShellPatience = 3.f; // a shell button pressed, then this long before pressing again

bool Shows(const engine::GameObject* o) { return o && !o->IsDestroyed() && o->ActiveInHierarchy(); }

// At least one digit must follow the prefix: "Play12" is a level, "Play" and "Play1a" are not.
bool IsLevelScene(const std::string& scene) {
  return scene.size() > 4 && scene.compare(0, 4, "Play") == 0 &&
         std::all_of(scene.begin() + 4, scene.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string Seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f s", s);
  return text;
}

}  // namespace

Autoplayer::Autoplayer(engine::World& world, AutoplayOptions options)
    : world(world), options(std::move(options)), realStart(std::chrono::steady_clock::now()) {
  if (!this->options.report) this->options.report = [](const std::string& line) { engine::Log::Info(line); };
}

Autoplayer* InstallAutoplayer(engine::World& world, AutoplayOptions options) {
  return world.AddSystem<Autoplayer>(world, std::move(options));
}

void Autoplayer::SetEnabled(bool on) {
  if (on == enabled) return;
  enabled = on;
  touches.clear();
  waiting = 0;
  seenHint = {};
  // The clock runs on while switched off, so the marks move up to now; otherwise the pause would
  // count as idle time and as a gap between actions.
  double now = clock;
  idleSince = lastActionEnd = now;
  silentSince = -1;
}

void Autoplayer::Say(const std::string& line) const { options.report("autoplay: " + line); }

void Autoplayer::Input(float unscaledDt) {
  frameSeconds = unscaledDt;
  clock += unscaledDt;
}

void Autoplayer::EndOfFrame() {
  if (!enabled || dayOver) return;
  const double now = clock;
  if (dayStart < 0) dayStart = now;
  auto* scenes = engine::SceneManager::Get();
  std::string active = scenes ? scenes->ActiveSceneName() : std::string();
  // Comes before the figures are taken, so this frame is measured against the new scene's entry.
  if (active != scene) EnterScene(active);
  std::vector<VisibleHint> hints = VisibleHints(world);
  Measure(frameSeconds, !hints.empty());
  if (world.FindComponentOfType<PopupFinishScreen>()) FinishLevel();

  if (waiting > 0) {
    waiting -= frameSeconds;
    // The small tolerance absorbs rounding: a wait of one frame less one frame's step may leave a
    // tiny remainder, which would otherwise cost a further frame.
    if (waiting > 1e-4f) return;
    waiting = 0;
  }
  // Only touches with a stop test are dropped. The lift that ends a rub has none, so it stays in
  // the queue and the finger still goes up.
  if (!touches.empty() && touches.front().stop && touches.front().stop())
    while (!touches.empty() && touches.front().stop) touches.pop_front();
  if (!touches.empty()) {
    Touch next = std::move(touches.front());
    touches.pop_front();
    Send(next);
    waiting = next.thenWait;
    // The end of an action includes its closing wait. A tap lifted at 10.0 s ends at 10.6 s, so an
    // action begun at 11.4 s gives a gap of 0.8 s.
    if (touches.empty()) lastActionEnd = idleSince = now + waiting;
    return;
  }
  Decide(active);
}

void Autoplayer::EnterScene(const std::string& name) {
  scene = name;
  // A touch meant for the scene that went is dropped; a finger still down lifts.
  touches.clear();
  if (fingerDown) touches.push_back({engine::PointerAction::Up, [this] { return finger; }, kFrame});
  seenHint = {};
  const double now = clock;
  idleSince = lastActionEnd = now;
  silentSince = -1;
  if (IsLevelScene(name)) levels.push_back({name, now});
}

void Autoplayer::Measure(float dt, bool hinted) {
  if (levels.empty() || levels.back().scene != scene || levels.back().finished >= 0) return;
  LevelFigures& level = levels.back();
  bool voice = false;
  for (auto* source : world.ComponentsOfType<engine::AudioSource>())
    if (!source->IsDestroyed() && source->clip.name.rfind("voice/", 0) == 0 && source->IsPlaying()) {
      voice = true;
      break;
    }
  const double now = clock;
  bool silent = touches.empty() && !hinted && !voice;
  if (!silent) {
    silentSince = -1;
    return;
  }
  // The frame just ended was silent too, so the stretch starts one step back: at 5.00 s with a
  // step of 0.02 s it starts at 4.98 s.
  if (silentSince < 0) silentSince = now - dt;
  if (now - silentSince > level.longestSilent) {
    level.longestSilent = now - silentSince;
    level.longestSilentEnd = now - level.start;
  }
}

void Autoplayer::Decide(const std::string& active) {
  if (stuck) return;
  const double now = clock;
  // Checked apart from the idle limit, because following hints keeps renewing idleSince and a
  // level that never ends would not trip that one.
  if (!levels.empty() && levels.back().scene == active && levels.back().finished < 0 &&
      now - levels.back().start > options.levelSeconds) {
    stuck = true;
    engine::Log::Error("autoplay: \"" + active + "\" has not finished in " + Seconds(now - levels.back().start) +
                       " of following its hints");
    return;
  }
  if (Act(active)) return;
  if (now - idleSince > options.stuckSeconds) {
    stuck = true;
    engine::Log::Error("autoplay: nothing to do in \"" + active + "\" for " + Seconds(now - idleSince) +
                       ": no hint shows the way on");
  }
}

// Returns true when it queued an action or is waiting on purpose, false when it found nothing to
// do, which lets Decide check the idle time. The order matters: whatever covers the screen is
// dealt with before what lies beneath.
bool Autoplayer::Act(const std::string& active) {
  const double now = clock;
  // A full-screen advert first (the platform's overlay, over every scene).
  if (auto* ads = engine::Platform().simulatedAds) {
    const engine::AdOverlayState& ad = ads->Overlay();
    if (ad.fullScreen != engine::FullScreenAd::None) {
      if (engine::GameObject* close = world.FindByName("PlatformOverlay/FullScreen/Close"); ad.closeButtonVisible && close)
        TapObject(close->Id(), "closes the advert");
      return true;  // until its close button shows, the game stands still behind it
    }
  }
  if (engine::GameObject* later = world.FindByName("PlatformOverlay/Review/Panel/NotNow")) {
    TapObject(later->Id(), "closes the rating card");
    return true;
  }

  // The finish popup: the next level, or home after the last one.
  for (auto* popup : world.FindComponentsOfType<PopupFinishScreen>()) {
    engine::ObjectId id = popup->Object().Id();
    if (seenHint != id) {
      seenHint = id, seenAt = now;
      return true;
    }
    if (now - seenAt < 3.0) return true;  // the popup comes in, its stars land, the child looks
    if (auto* next = popup->Object().GetComponentInChildren<NextLevelHelper>(); next && Shows(&next->Object())) {
      TapObject(next->Object().Id(), "presses next");
    } else if (engine::GameObject* home = popup->Object().FindChild("Panel/BtnHome"); Shows(home)) {
      homeAfterFinish = true;
      TapObject(home->Id(), "goes home: the last level is done");
    } else {
      return false;
    }
    // If the popup is still up after the press, it is watched for a fresh three seconds before
    // another press.
    seenHint = {};
    return true;
  }

  // Has to come before ActOnShell, which would press play on the home screen and start over.
  if (active == "Home" && homeAfterFinish) {
    dayOver = true;
    double game = now - dayStart;
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    int finished = 0;
    for (const auto& level : levels) finished += level.finished >= 0;
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.0fx", real > 0 ? game / real : 0.0);
    Say("the day: " + std::to_string(finished) + " levels to their finish, " + Seconds(game) + " of play in " +
        Seconds(real) + " (" + speed + " real time), " + std::to_string(actions) + " child actions");
    return true;
  }
  if (options.shell && ActOnShell(active)) return true;

  std::vector<VisibleHint> hints = VisibleHints(world);
  if (hints.empty()) {
    seenHint = {};
    return false;
  }
  // Only the first hint in the list is followed. It must stay first for reactionSeconds; another
  // one taking its place restarts the watch.
  const VisibleHint& hint = hints.front();
  if (seenHint != hint.hint) {
    seenHint = hint.hint, seenAt = now;
    return true;
  }
  if (now - seenAt < options.reactionSeconds) return true;
  seenHint = {};
  // Counts how often one hint is followed with no other between. With the limit at 30, the 31st
  // time is not acted on but reported as stuck.
  followedInARow = hint.hint == lastFollowed ? followedInARow + 1 : 1;
  lastFollowed = hint.hint;
  if (followedInARow > options.repeatLimit) {
    const engine::GameObject* thing = world.Find(hint.thing);
    stuck = true;
    engine::Log::Error("autoplay: the hint on \"" + (thing ? thing->Name() : std::string("?")) + "\" in \"" + active +
                       "\" was followed " + std::to_string(options.repeatLimit) + " times in a row and its step never ended");
    return true;
  }
  if (hint.kind == HintKind::Drag) DragItem(hint.thing, hint.hint, hint.points.front());
  else if (hint.kind == HintKind::Rub) Rub(hint.thing, hint.hint, hint.points);
  else if (hint.kind == HintKind::Hold) TapObject(hint.thing, "holds a finger on a hinted thing", hint.seconds);
  else TapObject(hint.thing, "taps a hinted thing");
  return true;
}

// Knows one button on each of three screens and answers false elsewhere, which leaves other scenes
// to the hints. After an action that ended at 8.6 s the next press waits until 11.6 s; the very
// first action of a run does not wait.
bool Autoplayer::ActOnShell(const std::string& active) {
  const char* path = active == "TermOfUse" ? "Canvas/Panel/OK"
                     : active == "Home"     ? "Play"
                     : active == "SelectLevel" ? "Levels/Level1"
                                               : nullptr;
  if (!path) return false;
  // A pressed button's screen takes a moment to go: the child waits for it.
  if (actions > 0 && clock - lastActionEnd < kShellPatience) return true;
  engine::GameObject* button = world.FindByName(path);
  if (!Shows(button)) return false;
  TapObject(button->Id(), "presses a button of the shell");
  return true;
}

void Autoplayer::Begin(const char* what, engine::ObjectId thing) {
  const double now = clock;
  ++actions;
  if (!levels.empty() && levels.back().scene == scene && levels.back().finished < 0) {
    LevelFigures& level = levels.back();
    ++level.actions;
    // The gap runs from the end of the previous action, or from entering the scene for a level's
    // first one.
    level.longestGap = std::max(level.longestGap, now - lastActionEnd);
  }
  const engine::GameObject* o = world.Find(thing);
  engine::Log::Debug(std::string("autoplay: ") + what + " (" + (o ? o->Name() : std::string("gone")) + ") in \"" + scene +
                     "\" at " + Seconds(now));
  idleSince = now;
}

// The press point is worked out when the touch is sent, and falls back to the last finger position
// if the thing has gone or is hidden. The lift uses the stored finger position, so it happens
// where the press did even if the thing moves meanwhile.
void Autoplayer::TapObject(engine::ObjectId id, const char* why, float holdSeconds) {
  Begin(why, id);
  auto at = [this, id] {
    engine::GameObject* o = world.Find(id);
    return Shows(o) ? TouchPoint(*o) : finger;
  };
  touches.push_back({engine::PointerAction::Down, at, holdSeconds > 0 ? holdSeconds : kTapHold});
  touches.push_back({engine::PointerAction::Up, [this] { return finger; }, kAfterTap});
}

void Autoplayer::DragItem(engine::ObjectId item, engine::ObjectId hint, engine::Vec2 grab) {
  Begin("carries a hinted item", item);
  touches.push_back({engine::PointerAction::Down, [grab] { return grab; }, kFrame});
  for (int step = kDragSteps; step >= 1; --step) {
    // Steered each step: the item lands where the hint goes, wherever on it
    // the finger holds it and wherever the place has moved to.
    auto at = [this, item, hint, step] {
      engine::GameObject* o = world.Find(item);
      engine::GameObject* h = world.Find(hint);
      DragHint* drag = h ? h->GetComponent<DragHint>() : nullptr;
      if (!o || !drag) return finger;
      // The finger's offset from the item is added to the landing place, so the item's own
      // position arrives there and not the fingertip.
      engine::Vec2 goal = drag->Landing() + (finger - o->Position());
      // Dividing what remains by the steps left makes even strides to a still goal: from 12 units
      // away the first step covers 12/12, the next 11/11, and the last takes the whole rest.
      return finger + (goal - finger) * (1.f / static_cast<float>(step));
    };
    touches.push_back({engine::PointerAction::Move, at, kDragSeconds / kDragSteps});
  }
  touches.back().thenWait = kDragHold;
  touches.push_back({engine::PointerAction::Up, [this] { return finger; }, kAfterDrag});
}

void Autoplayer::Rub(engine::ObjectId tool, engine::ObjectId hint, std::vector<engine::Vec2> path) {
  Begin("rubs with a hinted tool", tool);
  // The path must hold at least one point. Its first is where the tool is grabbed and stays in
  // world space, while the strokes after it are converted below.
  const engine::Vec2 grab = path.front();
  touches.push_back({engine::PointerAction::Down, [grab] { return grab; }, kFrame});
  // The strokes are kept on the surface, so a view that zooms in as the tool
  // is taken carries them along.
  engine::GameObject* h = world.Find(hint);
  RubHint* rub = h ? h->GetComponent<RubHint>() : nullptr;
  engine::GameObject* s = rub ? rub->surface.Get() : nullptr;
  const engine::ObjectId surface = s ? s->Id() : engine::ObjectId{};
  if (s)
    for (std::size_t i = 1; i < path.size(); ++i) path[i] = s->InverseTransformPoint(path[i]);
  auto onSurface = [this, surface](engine::Vec2 local) {
    engine::GameObject* o = world.Find(surface);
    return o ? o->TransformPoint(local) : local;
  };
  // Done once the tool is put away: gone, switched off, or no longer touchable.
  auto done = [this, tool] {
    engine::GameObject* o = world.Find(tool);
    if (!Shows(o)) return true;
    // One enabled collider keeps the rub going; a tool with none counts as put away.
    for (auto* c : o->GetComponents<engine::Collider2D>())
      if (c->Enabled()) return false;
    return true;
  };
  // The tool goes through the path wherever on it the finger holds it.
  auto move = [this, tool, done](std::function<engine::Vec2()> point) {
    auto at = [this, tool, point = std::move(point)] {
      engine::GameObject* o = world.Find(tool);
      return o ? point() + (finger - o->Position()) : finger;
    };
    touches.push_back({engine::PointerAction::Move, std::move(at), kFrame, done});
  };
  auto stepsOver = [](engine::Vec2 from, engine::Vec2 to) {
    // Half a unit at about 0.067 units a step takes 7.5 steps, rounded up to 8. The minimum of 1
    // gives even a zero-length stroke one move.
    return std::max(1, static_cast<int>(std::ceil((to - from).Length() / (kRubSpeed * kFrame))));
  };
  if (path.size() < 2) return touches.push_back({engine::PointerAction::Up, [this] { return finger; }, kAfterRub});
  // To the first stroke, then the strokes, again and again from the first stroke.
  for (int k = 1, n = stepsOver(grab, onSurface(path[1])); k <= n; ++k)
    move([onSurface, grab, to = path[1], f = static_cast<float>(k) / static_cast<float>(n)] {
      return engine::Vec2::Lerp(grab, onSurface(to), f);
    });
  // The approach already ends at path[1], so the first pass starts with the stroke to point 2.
  // Later passes begin by returning from the last point: with points 0 to 3 the strokes are 1-2,
  // 2-3, then 3-1, 1-2, 2-3.
  for (int pass = 0; pass < kRubPasses; ++pass)
    for (std::size_t i = pass == 0 ? 2 : 1; i < path.size(); ++i) {
      const engine::Vec2 from = path[i == 1 ? path.size() - 1 : i - 1], to = path[i];
      for (int k = 1, n = stepsOver(onSurface(from), onSurface(to)); k <= n; ++k)
        move([onSurface, from, to, f = static_cast<float>(k) / static_cast<float>(n)] {
          return onSurface(engine::Vec2::Lerp(from, to, f));
        });
    }
  touches.push_back({engine::PointerAction::Up, [this] { return finger; }, kAfterRub});
}

void Autoplayer::Send(const Touch& touch) {
  finger = touch.at();
  // A press sets it, a lift clears it and a move leaves it as it was. EnterScene relies on this to
  // lift a finger left down.
  fingerDown = touch.action != engine::PointerAction::Up && (fingerDown || touch.action == engine::PointerAction::Down);
  auto* input = world.GetSystem<engine::Input>();
  auto* render = world.GetSystem<engine::RenderSystem>();
  if (!input || !render) return;
  input->Push({touch.action, render->WorldToScreen(finger)});
}

void Autoplayer::FinishLevel() {
  // The popup stays up for many frames; only the first one closes the entry and reports it.
  if (levels.empty() || levels.back().scene != scene || levels.back().finished >= 0) return;
  LevelFigures& level = levels.back();
  level.finished = clock;
  Say(level.scene + ": finish popup after " + Seconds(level.finished - level.start) + ", " +
      std::to_string(level.actions) + " child actions, longest wait between actions " + Seconds(level.longestGap) +
      ", longest with no hint and no voice " + Seconds(level.longestSilent) + " (to " +
      Seconds(level.longestSilentEnd) + " in)");
}

}  // namespace game
