/*
 * Sets up a level's navigation buttons and passes their presses to the ButtonControl on the same
 * object. Awake checks the level number and shows or hides the next button, recentring the rest of
 * its row when it hides. Home, Replay and PlayNext look up the ButtonControl at each press, and
 * PlayNext asks for the next built level again, so nothing found in Awake is kept.
 */
#include "game/levels/kit/LevelFrame.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RectTransform.h"
#include "engine/core/World.h"
#include "engine/render/UIButton.h"
#include "game/effects/EffDoneAction.h"
#include "game/shell/ButtonControl.h"
#include "game/shell/Route.h"

namespace game {

namespace {
// Without the next button the others close ranks around the middle, keeping
// their spacing, so the popup does not show a gap where it was.
void CloseRanks(engine::GameObject& hidden) {
  engine::GameObject* row = hidden.Parent();
  if (!row) return;
  std::vector<engine::RectTransform*> buttons;
  for (engine::GameObject* b : row->Children())
    if (b != &hidden && b->GetComponent<engine::UIButton>())
      if (auto* rect = b->GetComponent<engine::RectTransform>()) buttons.push_back(rect);
  // The spacing below divides by the count less one, so a lone button must leave here; it keeps
  // its place.
  if (buttons.size() < 2) return;
  // The first and last entries serve as the row's two ends, so the order must be by x, not by
  // child order.
  std::sort(buttons.begin(), buttons.end(), [](auto* a, auto* b) { return a->position.x < b->position.x; });
  float spacing = (buttons.back()->position.x - buttons.front()->position.x) / float(buttons.size() - 1);
  // With buttons left at -200 and 0 the spacing is 200 and the row starts at -200 x 1 / 2 = -100,
  // giving -100 and 100.
  float x = -spacing * float(buttons.size() - 1) / 2;
  for (auto* rect : buttons) {
    rect->position.x = x;
    x += spacing;
  }
}

ButtonControl* Buttons(engine::GameObject& frame) {
  auto* buttons = frame.GetComponent<ButtonControl>();
  if (!buttons) engine::Log::Error("LevelFrame: no ButtonControl on \"" + frame.Name() + "\"");
  return buttons;
}
}  // namespace

void LevelFrame::Awake() {
  if (level < 1 || level > kLevelCount)
    engine::Log::Error("LevelFrame: level " + std::to_string(level) + " is not a level number");
  // A number below 1 is never looked up and counts as having no next level.
  bool hasNext = level >= 1 && NextBuiltLevel(level) != 0;
  if (engine::GameObject* next = nextButton.Get()) {
    next->SetActive(hasNext);
    if (!hasNext) CloseRanks(*next);
  }
}

LevelFrame* LevelFrame::Of(const engine::World& world) { return world.FindComponentOfType<LevelFrame>(); }

void LevelFrame::Home() {
  if (auto* buttons = Buttons(Object())) buttons->Home();
}

void LevelFrame::Replay() {
  if (auto* buttons = Buttons(Object())) buttons->ReplayGame(level);
}

void LevelFrame::PlayNext() {
  // 0 means that no built level follows, and the press then does nothing.
  int next = NextBuiltLevel(level);
  if (next == 0) return;
  if (auto* buttons = Buttons(Object())) buttons->PlayGame(next);
}

void LevelFrame::Reflect(engine::TypeBuilder<LevelFrame>& t) {
  t.Field("level", &LevelFrame::level);
  t.Field("nextButton", &LevelFrame::nextButton);
  t.Field("effects", &LevelFrame::effects);
  t.Field("promptVoice", &LevelFrame::promptVoice);
  t.Method("Home", &LevelFrame::Home);
  t.Method("Replay", &LevelFrame::Replay);
  t.Method("PlayNext", &LevelFrame::PlayNext);
}

}  // namespace game
