/*
 * Switches whole lists of hints through one shared helper, which skips empty references. Both
 * components test the clock at touch-down but not at release, so hints shown before a pause can
 * still be closed.
 */
#include "game/interaction/HintList.h"

#include "engine/core/World.h"

namespace game {

void SetHintsActive(const std::vector<engine::ObjectRef>& hints, bool on) {
  for (const auto& hint : hints)
    if (hint) hint->SetActive(on);
}

void ShowHelps::OnMouseDown() {
  if (GetWorld().Time().timeScale != 0) SetHintsActive(Helps, true);
}

void ShowHelps::Reflect(engine::TypeBuilder<ShowHelps>& t) { t.Field("Helps", &ShowHelps::Helps); }

void ShowHelpMulti::OnMouseDown() {
  if (GetWorld().Time().timeScale != 0) SetHintsActive(HelpEnds, true);
}

void ShowHelpMulti::Reflect(engine::TypeBuilder<ShowHelpMulti>& t) {
  t.Field("HelpEnds", &ShowHelpMulti::HelpEnds);
  t.Method("CloseHelps", &ShowHelpMulti::CloseHelps);
}

}  // namespace game
