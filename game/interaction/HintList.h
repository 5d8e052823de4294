#pragma once
// Hints shown while a finger is on an object.
// ShowHelps and ShowHelpMulti behave alike (on at touch-down unless the clock
// is 0, off at release); only ShowHelpMulti lets scripts close its hints with
// CloseHelps.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

void SetHintsActive(const std::vector<engine::ObjectRef>& hints, bool on);

class ShowHelps : public engine::Component {
 public:
  std::vector<engine::ObjectRef> Helps;

  void OnMouseDown() override;
  void OnMouseUp() override { SetHintsActive(Helps, false); }
  static void Reflect(engine::TypeBuilder<ShowHelps>& t);
};

class ShowHelpMulti : public engine::Component {
 public:
  std::vector<engine::ObjectRef> HelpEnds;

  void CloseHelps() { SetHintsActive(HelpEnds, false); }
  void OnMouseDown() override;
  void OnMouseUp() override { SetHintsActive(HelpEnds, false); }
  static void Reflect(engine::TypeBuilder<ShowHelpMulti>& t);
};

}  // namespace game
