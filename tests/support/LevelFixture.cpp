/*
 * Plays one level scene as a chain of named waits. SetUp loads the scene, the test body mixes
 * touches with Step, and TearDown closes the recording and then checks the log. Step runs the game
 * until its condition holds, stores the time for At and keeps the name for the next failure
 * message; a missed wait or a wrong path throws StepMissed, which ends the test body.
 */
#include "tests/support/LevelFixture.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/RectTransform.h"

namespace testsupport {

namespace {
// Has to run before the game is built, because TestGame picks its render backend and creates its
// recorder in its constructor. A variable set to empty text counts as unset; a recording path from
// the environment replaces the one the test gave.
TestGameOptions WithShots(TestGameOptions options) {
  if (const char* dir = std::getenv("TINYDAY_LEVEL_SHOTS"); dir && *dir) options.pixels = true;
  if (const char* file = std::getenv("TINYDAY_LEVEL_RECORD"); file && *file) options.record = file;
  return options;
}
}  // namespace

LevelFixture::LevelFixture(int level, TestGameOptions options) : level(level), game(WithShots(options)) {
  if (const char* dir = std::getenv("TINYDAY_LEVEL_SHOTS"); dir && *dir) shotsDir = dir;
}

void LevelFixture::Snapshot(const std::string& name) {
  if (shotsDir.empty()) return;
  std::string file = name;
  // Step names are free text, so other characters become underscores: "Bella walks in", the first
  // picture of level 9, gives Play9-01-Bella_walks_in.png.
  for (char& c : file)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  char number[16];
  std::snprintf(number, sizeof number, "%02d", ++shots);
  std::filesystem::create_directories(shotsDir);
  game.Screenshot(std::filesystem::path(shotsDir) / ("Play" + std::to_string(level) + "-" + number + "-" + file + ".png"));
}

void LevelFixture::SetUp() {
  const std::string scene = "Play" + std::to_string(level);
  ASSERT_TRUE(game.LoadScene(scene)) << scene << " did not load: "
                                     << (game.Log().Errors().empty() ? "" : game.Log().Errors().front());
}

void LevelFixture::TearDown() {
  game.FinishRecording();
  std::vector<std::string> errors = game.Log().Errors();
  // The message is built only when the check fails, so front() is never called on an empty list.
  EXPECT_TRUE(errors.empty()) << "error line in level " << level << ": " << errors.front();
}

engine::GameObject& LevelFixture::Get(const std::string& path) const {
  engine::GameObject* o = game.Find(path);
  if (!o) throw StepMissed("no object \"" + path + "\" in Play" + std::to_string(level));
  return *o;
}

double LevelFixture::Now() { return game.World().Time().time; }

double LevelFixture::Step(const std::string& name, const std::function<bool()>& happened, float withinSeconds) {
  double from = Now();
  if (!game.RunUntil(happened, withinSeconds)) {
    std::ostringstream text;
    text << "step \"" << name << "\" did not happen within " << withinSeconds << " s (waited from "
         << from << " s; the last step that happened: \"" << lastStep << "\")";
    throw StepMissed(text.str());
  }
  lastStep = name;
  // Taken before the picture, since Screenshot steps one more frame. A name used twice keeps the
  // later time.
  double at = steps[name] = Now();
  Snapshot(name);
  return at;
}

double LevelFixture::At(const std::string& name) const {
  auto it = steps.find(name);
  if (it == steps.end()) throw StepMissed("no step \"" + name + "\" has happened");
  return it->second;
}

double LevelFixture::FinishPopupShows(float withinSeconds) {
  engine::GameObject& popup = Get("Level/Canvas/PopupFinish");
  return Step("the finish popup opens", [&popup] { return popup.ActiveInHierarchy(); }, withinSeconds);
}

void LevelFixture::TapUi(const engine::GameObject& element) {
  auto* rect = element.GetComponent<engine::RectTransform>();
  if (!rect) throw StepMissed("\"" + element.Name() + "\" is not a UI element");
  // Where the last frame's layout put it (one frame first when none has run
  // yet); canvas pixels (1000 x 600, y up) to world units.
  if (rect->CanvasRect().w <= 0) game.RunFrames(1);
  engine::Rect r = rect->CanvasRect();
  // The canvas centre (500, 300) is world (0, 0), at 100 pixels a unit: a rect at (700, 100), 100
  // wide and 50 high, is tapped at (2.5, -1.75).
  game.Pointer().Tap(engine::Vec2{(r.x + r.w / 2 - 500) / 100, (r.y + r.h / 2 - 300) / 100});
}

bool LevelFixture::Touchable(const engine::GameObject& object) {
  if (!object.ActiveInHierarchy()) return false;
  for (auto* c : object.GetComponents<engine::Collider2D>())
    if (c->Enabled()) return true;
  return false;
}

// Gives -1 for an object without an Animator.
int LevelFixture::State(const engine::GameObject& object) {
  auto* animator = object.GetComponent<engine::Animator>();
  return animator ? animator->GetInteger("state") : -1;
}

}  // namespace testsupport
