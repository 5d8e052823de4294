#include "game/levels/kit/LevelFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/shell/ButtonControl.h"
#include "game/shell/Route.h"

namespace game {

namespace {
ButtonControl* Buttons(engine::GameObject& frame) {
  auto* buttons = frame.GetComponent<ButtonControl>();
  if (!buttons) engine::Log::Error("LevelFrame: no ButtonControl on \"" + frame.Name() + "\"");
  return buttons;
}
}  // namespace

void LevelFrame::Awake() {
  if (level < 1 || level > kLevelCount)
    engine::Log::Error("LevelFrame: level " + std::to_string(level) + " is not a level number");
  bool hasNext = level >= 1 && level < kLevelCount && LevelSceneExists(level + 1);
  if (engine::GameObject* next = nextButton.Get()) next->SetActive(hasNext);
}

void LevelFrame::Home() {
  if (auto* buttons = Buttons(Object())) buttons->Home();
}

void LevelFrame::Replay() {
  if (auto* buttons = Buttons(Object())) buttons->ReplayGame(level);
}

void LevelFrame::PlayNext() {
  if (auto* buttons = Buttons(Object())) buttons->PlayGame(level + 1);
}

void LevelFrame::Reflect(engine::TypeBuilder<LevelFrame>& t) {
  t.Field("level", &LevelFrame::level);
  t.Field("nextButton", &LevelFrame::nextButton);
  t.Method("Home", &LevelFrame::Home);
  t.Method("Replay", &LevelFrame::Replay);
  t.Method("PlayNext", &LevelFrame::PlayNext);
}

}  // namespace game
