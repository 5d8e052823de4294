#pragma once
// A level played from its real scene file, as a chain of named steps:
//
//   struct Level9 : testsupport::LevelFixture { Level9() : LevelFixture(9) {} };
//   TEST_F(Level9, Plays) {
//     auto& bella = Get("gr1/Bella");
//     Step("Bella walks in", [&] { return Touchable(bella); }, 4);
//     Drag(bella, Get("gr1/Toilet"), 0.8f);
//     Step("Bella sits down", [&] { return State(Get("gr1/Toilet")) == 2; }, 3);
//     ...
//     FinishPopupShows(5);
//   }
//
// A step that does not happen within its time stops the test with its name,
// the time waited and the last step that did happen; a path that names
// nothing stops it with the path. At() gives the game time a step happened,
// for the level's timings. The touches go through the real input path.
//
// To look at a level as it plays, run its test with TINYDAY_LEVEL_SHOTS set
// to a folder: the game then draws off-screen, and every step (and every
// Snapshot) writes "PlayN-NN-name.png" there. With TINYDAY_LEVEL_RECORD set to
// a file, the playthrough is recorded there, for `tinyday --replay FILE`.
#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/ScriptedPointer.h"
#include "tests/support/TestGame.h"

#include <gtest/gtest.h>

namespace testsupport {

// Thrown by a missed step; gtest reports its text and ends the test.
struct StepMissed : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LevelFixture : public ::testing::Test {
 protected:
  explicit LevelFixture(int level, TestGameOptions options = {});
  // Loads "PlayN" from its file; a level that does not load ends the test.
  void SetUp() override;
  // Every level ends clean: no error line from loading to the last step.
  void TearDown() override;

  // The object at "Root/Child/..." (active or not); missing ends the test.
  engine::GameObject& Get(const std::string& path) const;
  bool Exists(const std::string& path) const { return game.Find(path) != nullptr; }

  // Runs the world until `happened` holds, at most `withinSeconds`; returns the
  // game time it first held (also kept under `name` for At).
  double Step(const std::string& name, const std::function<bool()>& happened, float withinSeconds);
  double At(const std::string& name) const;
  double Now();

  // A picture of this moment, when TINYDAY_LEVEL_SHOTS names a folder.
  void Snapshot(const std::string& name);

  // The finish popup of the level frame opens within the time.
  double FinishPopupShows(float withinSeconds);

  // Touches: a point is a world point or an object (the centre of its touch area).
  void Tap(engine::PointerTarget at) { game.Pointer().Tap(at); }
  void Drag(engine::PointerTarget from, engine::PointerTarget to, float seconds) {
    game.Pointer().Drag(from, to, seconds);
  }
  void Press(engine::PointerTarget at) { game.Pointer().Press(at); }
  void MoveTo(engine::PointerTarget to) { game.Pointer().MoveTo(to); }
  void Hold(float seconds) { game.Pointer().Hold(seconds); }
  void Release() { game.Pointer().Release(); }
  // Taps a UI element (a button on the canvas) at its centre.
  void TapUi(const engine::GameObject& element);

  // On, and its touch area switched on: the child can touch it now.
  static bool Touchable(const engine::GameObject& object);
  // The "state" parameter of its animator.
  static int State(const engine::GameObject& object);

  int level;
  TestGame game;

 private:
  std::map<std::string, double> steps;
  std::string lastStep = "the level loaded";
  std::string shotsDir;
  int shots = 0;
};

}  // namespace testsupport
