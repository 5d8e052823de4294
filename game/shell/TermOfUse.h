#pragma once
// The terms screen a first start opens with.
// OK loads the start-up scene, which opens "Home" as on any start; the maker's
// home page opens only behind the grown-ups' gate. Once OK was pressed, later
// starts skip the screen.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"

namespace game {

class TermOfUse : public engine::Component {
 public:
  std::string LINKKVO;  // empty: the maker's home page from the app configuration

  void Awake() override;
  void OpenLinkHome();
  void PressOK();

  // OK has been pressed on this install.
  static bool Accepted();
  static void Reflect(engine::TypeBuilder<TermOfUse>& t);
};

}  // namespace game
