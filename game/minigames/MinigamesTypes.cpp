#include "game/minigames/MinigamesTypes.h"

#include "engine/core/Registry.h"
#include "game/minigames/ArrangePopup.h"
#include "game/minigames/Butchi.h"
#include "game/minigames/ColourStrokes.h"
#include "game/minigames/Capture.h"
#include "game/minigames/DrapItemXephinh.h"
#include "game/minigames/DrapMienggheptranh.h"
#include "game/minigames/DrapToShow.h"
#include "game/minigames/PopUpXephinh.h"
#include "game/minigames/PopupGhepHoa.h"
#include "game/minigames/PopupGheptranh.h"
#include "game/minigames/PopupLamPizza.h"
#include "game/minigames/PopupTaoNuocUong.h"
#include "game/minigames/PopupVetranh.h"
#include "game/minigames/PopupXepdo.h"
#include "game/minigames/ToyPuzzle.h"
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
  engine::Registry::Register<PopupGheptranh>("PopupGheptranh");
  engine::Registry::Register<PressIconGheptranh>("PressIconGheptranh");
  engine::Registry::Register<DrapMienggheptranh>("DrapMienggheptranh");
  engine::Registry::Register<PopupGhepRobot>("PopupGhepRobot");
  engine::Registry::Register<PopupGhepTau>("PopupGhepTau");
  engine::Registry::Register<MiengghepRobot>("MiengghepRobot");
  engine::Registry::Register<MiengGhepTau>("MiengGhepTau");
  engine::Registry::Register<PopupGhepHoa>("PopupGhepHoa");
  engine::Registry::Register<ShowPopupGhephoa>("ShowPopupGhephoa");
  engine::Registry::Register<DrapToShow>("DrapToShow");
  engine::Registry::Register<PopupVetranh>("PopupVetranh");
  engine::Registry::Register<PressIconVetranh>("PressIconVetranh");
  engine::Registry::Register<Butchi>("Butchi");
  engine::Registry::Register<ColourStrokes>("ColourStrokes");
  PrepareColourStrokesAtLoad();
  engine::Registry::Register<PopupLamPizza>("PopupLamPizza");
  engine::Registry::Register<PopupTaoNuocUong>("PopupTaoNuocUong");
  engine::Registry::Register<DrapHoaqua>("DrapHoaqua");
  engine::Registry::Register<Maysay>("Maysay");
}

}  // namespace game
