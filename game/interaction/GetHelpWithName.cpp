/*
 * Shows and hides a hint through one helper, ShowHint, which does nothing when the named object or
 * its first child is absent.
 */
#include "game/interaction/GetHelpWithName.h"

#include "engine/core/World.h"

namespace game {

void GetHelpWithName::OnMouseDown() {
  // Only showing is barred while the clock stands at 0; the release hides without this test, so a
  // hint shown before a pause still closes.
  if (GetWorld().Time().timeScale != 0) FindHelp();
}

void GetHelpWithName::FindHelp() { ShowHint(true); }
void GetHelpWithName::DisableHelp() { ShowHint(false); }

void GetHelpWithName::ShowHint(bool on) {
  engine::GameObject* holder = GetWorld().FindByName(nameTarget);
  if (!holder) return;
  if (engine::GameObject* hint = holder->Child(0)) hint->SetActive(on);
}

void GetHelpWithName::Reflect(engine::TypeBuilder<GetHelpWithName>& t) {
  t.Field("nameTarget", &GetHelpWithName::nameTarget);
  t.Method("FindHelp", &GetHelpWithName::FindHelp);
  t.Method("DisableHelp", &GetHelpWithName::DisableHelp);
}

}  // namespace game
