#pragma once
// Autoplayer: plays the game as a child who does only what the hints show.
//
// The autoplayer: plays the game as a child who does only what the hints show
// (game/interaction/VisibleHints.h): it drags a hinted item where its hint
// carries it, rubs with a hinted tool along its hint's path until the step is
// done, taps a hinted thing (holds a finger on it as long as a hold hint
// asks), closes a full-screen advert once its close
// button shows, presses the finish popup's next button (home after the last
// level) and otherwise waits. With `shell` it also finds its way through the
// screens around the levels as a child would: OK on the terms, play on the
// home screen, level 1 on the level select screen.
//
// Its touches go through the input queue, exactly as a finger's: it reads the
// world at the end of a frame and its touch reaches the next. It never calls
// the game's scripts.
//
// Figures, per level scene it plays: child actions, the time to the finish
// popup (frame steps, adverts included), the longest wait between two actions and the longest wait with
// no hint showing and no voice playing. Each level's line and the day's line
// go to `report` as they happen.
#include <chrono>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ids.h"
#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/input/Input.h"

namespace engine {
class World;
}

namespace game {

struct AutoplayOptions {
  bool shell = true;            // also the terms, home and level select screens
  float reactionSeconds = 0.5f; // a hint shows this long before the child acts on it
  float stuckSeconds = 120.f;   // in one scene with nothing to do: the run is stuck
  float levelSeconds = 900.f;   // in one level without reaching its finish: stuck too
  int repeatLimit = 30;         // the same hint followed this often in a row: its step never ends
  std::function<void(const std::string&)> report;  // default: info lines
};

struct LevelFigures {
  std::string scene;
  double start = 0;       // the time the scene was entered (the autoplayer's clock: frame steps)
  double finished = -1;   // the finish popup showed; -1 while it has not
  int actions = 0;
  double longestGap = 0;     // between the end of one action and the start of the next
  double longestSilent = 0;  // with no hint showing, no voice playing and nothing being done
  double longestSilentEnd = 0;  // when it ended, from the level's start
};

class Autoplayer : public engine::System {
 public:
  Autoplayer(engine::World& world, AutoplayOptions options);

  // Off: no touches and no figures until switched on again (a test's own
  // touches go in between).
  void SetEnabled(bool on);
  bool Enabled() const { return enabled; }
  // Home again after the last level's finish popup.
  bool DayOver() const { return dayOver; }
  // Nothing to do for stuckSeconds, a level not finished in levelSeconds, or
  // one hint followed repeatLimit times in a row: said in an error line once.
  bool Stuck() const { return stuck; }
  const std::vector<LevelFigures>& Levels() const { return levels; }
  int Actions() const { return actions; }
  // Time played so far, on the autoplayer's clock (frame steps, adverts included).
  double PlayedSeconds() const { return clock; }

  // The frame's real step, also while an advert holds the game still (the
  // child waits for its close button then, and taps it).
  void Input(float unscaledDt) override;
  void EndOfFrame() override;

 private:
  struct Touch {
    engine::PointerAction action;
    std::function<engine::Vec2()> at;  // world point, read when the touch is sent
    float thenWait = 0;                // seconds before the next touch
    // When it holds as the touch is due, this touch and the ones after it
    // that have one too are dropped (a rub ends once its step is done).
    std::function<bool()> stop;
  };
  void Decide(const std::string& scene);
  bool Act(const std::string& scene);
  bool ActOnShell(const std::string& scene);
  void TapObject(engine::ObjectId id, const char* why, float holdSeconds = 0);
  void DragItem(engine::ObjectId item, engine::ObjectId hint, engine::Vec2 grab);
  void Rub(engine::ObjectId tool, engine::ObjectId hint, std::vector<engine::Vec2> path);
  void Begin(const char* what, engine::ObjectId thing);
  void Send(const Touch& touch);
  void Say(const std::string& line) const;
  void EnterScene(const std::string& scene);
  void FinishLevel();
  void Measure(float dt, bool hinted);

  engine::World& world;
  AutoplayOptions options;
  bool enabled = true;
  bool dayOver = false, homeAfterFinish = false, stuck = false;
  std::deque<Touch> touches;
  float waiting = 0;        // before the next touch or decision
  engine::Vec2 finger;      // world point of the last touch sent
  bool fingerDown = false;
  std::string scene;        // the active scene when last looked
  double clock = 0;         // the autoplayer's own time: frame steps, adverts included
  float frameSeconds = 0;
  double idleSince = 0;     // game time nothing was last done
  double lastActionEnd = 0;
  double silentSince = -1;
  engine::ObjectId seenHint;  // the hint being watched before acting
  engine::ObjectId lastFollowed;
  int followedInARow = 0;
  double seenAt = 0;
  std::vector<LevelFigures> levels;
  int actions = 0;
  std::chrono::steady_clock::time_point realStart;
  double dayStart = -1;
};

// Adds the autoplayer to a world that has the engine installed.
Autoplayer* InstallAutoplayer(engine::World& world, AutoplayOptions options = {});

}  // namespace game
