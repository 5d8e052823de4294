#include "game/minigames/MinigamesTypes.h"

#include "engine/core/Registry.h"
#include "game/minigames/ArrangePopup.h"
#include "game/minigames/Capture.h"
#include "game/minigames/DrapItemXephinh.h"
#include "game/minigames/PopUpXephinh.h"
#include "game/minigames/PopupXepdo.h"
#include "game/minigames/XephinhIcon.h"

namespace game {

void RegisterMinigamesTypes() {
  engine::Registry::Register<ArrangePopup>("ArrangePopup");
  engine::Registry::Register<PopupXepdo>("PopupXepdo");
  engine::Registry::Register<PopUpXephinh>("PopUpXephinh");
  engine::Registry::Register<DrapItemXephinh>("DrapItemXephinh");
  engine::Registry::Register<IconXephinh>("IconXephinh");
  engine::Registry::Register<ActiveXephinh>("ActiveXephinh");
  engine::Registry::Register<Capture>("Capture");
  engine::Registry::Register<SaveImg>("SaveImg");
  engine::Registry::Register<CloseCapture>("CloseCapture");
}

}  // namespace game
