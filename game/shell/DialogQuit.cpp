/*
 * Gives the quit dialog sole hold of UI input by switching other canvases off and remembering them
 * in gr. OnEnable fills the list and OnDisable restores from it, so closing the dialog by any
 * means brings them back.
 */
#include "game/shell/DialogQuit.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"

namespace game {

// Climbs from the canvas through its parents, so a canvas nested at any depth under the dialog
// counts as its own.
bool DialogQuit::Owns(const engine::Canvas& canvas) const {
  for (const engine::GameObject* o = &canvas.Object(); o; o = o->Parent())
    if (o == &Object()) return true;
  return false;
}

void DialogQuit::OnEnable() {
  gr.clear();
  for (engine::Canvas* c : engine::UiInputReceivers(GetWorld())) {
    // Receivers that were already off are not recorded, so OnDisable will not switch them on.
    if (Owns(*c) || !c->receivesInput) continue;
    c->receivesInput = false;
    gr.emplace_back(c);
  }
}

void DialogQuit::OnDisable() {
  for (auto& c : gr)
    if (c) c->receivesInput = true;
  gr.clear();
}

void DialogQuit::QuitGame() {
  engine::Audio::SetPaused(false);
  GetWorld().Time().timeScale = 1;
  if (engine::Device* device = engine::Platform().device) device->Quit();
}

void DialogQuit::ContinueGame() {
  for (engine::Canvas* c : engine::UiInputReceivers(GetWorld()))
    if (!Owns(*c) && !c->receivesInput) {
      c->receivesInput = true;
      gr.emplace_back(c);
    }
  engine::Audio::SetPaused(false);
  GetWorld().Time().timeScale = 1;
  Object().SetActive(false);
}

void DialogQuit::Reflect(engine::TypeBuilder<DialogQuit>& t) {
  t.Method("QuitGame", &DialogQuit::QuitGame);
  t.Method("ContinueGame", &DialogQuit::ContinueGame);
}

}  // namespace game
