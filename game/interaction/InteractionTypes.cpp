/*
 * Enters the interaction components and their enums in the engine's registry, each under the
 * string given beside its type. The strings are written out by hand, so renaming a class in C++
 * leaves its registered name as it was. Order matters for MyDrag, which builds on DrapItem, and
 * the names of each enum go in just ahead of the component that declares it.
 */
#include "game/interaction/InteractionTypes.h"

#include "engine/core/Registry.h"
#include "game/interaction/ActionShowBubble.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/BubbleManager.h"
#include "game/interaction/CheckShowGR.h"
#include "game/interaction/CleanDautam.h"
#include "game/interaction/ClearBubble.h"
#include "game/interaction/ClearBubbleAuto.h"
#include "game/interaction/ClearMatla.h"
#include "game/interaction/CreatEffLongmay.h"
#include "game/interaction/DragHint.h"
#include "game/interaction/DrapItem.h"
#include "game/interaction/DrapToShowAction.h"
#include "game/interaction/GetHelpWithName.h"
#include "game/interaction/GetLocalPosToUseDrap.h"
#include "game/interaction/HintList.h"
#include "game/interaction/HintWhenAlone.h"
#include "game/interaction/HoldHint.h"
#include "game/interaction/Nanmun.h"
#include "game/interaction/Paint.h"
#include "game/interaction/RubHint.h"
#include "game/interaction/ChoiceHint.h"
#include "game/interaction/ShowPopup.h"
#include "game/interaction/SoapDestroy.h"
#include "game/interaction/Voisen.h"
#include "game/interaction/Zoom1.h"
#include "game/interaction/ZoomLv5.h"
#include "game/interaction/dev/DragPlaygroundTarget.h"

namespace game {

void RegisterInteractionTypes() {
  // These are the values of DrapItem's reflected field `type`, which decides in Follow which
  // coordinates the finger drives. Each string is paired with its enumerator, not with a number,
  // so the order of this list carries no meaning.
  engine::RegisterEnum<DrapItem::DragType>({{"Drag_X", DrapItem::DragType::Drag_X},
                                            {"Drag_Y", DrapItem::DragType::Drag_Y},
                                            {"Drag_XY", DrapItem::DragType::Drag_XY}});
  engine::Registry::Register<DrapItem>("DrapItem");
  // MyDrag::Reflect names DrapItem as its base and adds one method of its own. The scale rule that
  // sets it apart, resetScaleAtHome, is not a reflected field: the constructor sets it.
  engine::Registry::Register<MyDrag>("MyDrag");  // after DrapItem: it takes its fields
  engine::Registry::Register<GetLocalPosToUseDrap>("GetLocalPosToUseDrap");
  engine::Registry::Register<ActiveToPlay>("ActiveToPlay");
  engine::Registry::Register<HintWhenAlone>("HintWhenAlone");
  // HintHand, the base of this hint, has no entry of its own here; DragHint::Reflect lists just
  // the fields that DragHint itself declares.
  engine::Registry::Register<DragHint>("DragHint");
  engine::Registry::Register<HoldHint>("HoldHint");
  engine::Registry::Register<GetHelpWithName>("GetHelpWithName");
  // The two hint lists are separate types with differently named fields, Helps here and HelpEnds
  // in ShowHelpMulti, so one name cannot simply stand in for the other.
  engine::Registry::Register<ShowHelps>("ShowHelps");
  engine::Registry::Register<ShowHelpMulti>("ShowHelpMulti");
  engine::Registry::Register<DrapToShowAction>("DrapToShowAction");
  engine::Registry::Register<ShowPopup>("ShowPopup");
  engine::Registry::Register<Zoom1>("Zoom1");
  engine::Registry::Register<ZoomLv5>("ZoomLv5");
  engine::RegisterEnum<CheckShowGR::TypeZoom>({{"TopHead", CheckShowGR::TypeZoom::TopHead},
                                              {"HalfBody", CheckShowGR::TypeZoom::HalfBody},
                                              {"FullBody", CheckShowGR::TypeZoom::FullBody}});
  engine::Registry::Register<CheckShowGR>("CheckShowGR");
  // Rub-to-clean: contact fading, foam, and pixel masks.
  engine::Registry::Register<BubbleManager>("BubbleManager");
  engine::Registry::Register<ClearBubble>("ClearBubble");
  engine::Registry::Register<ClearBubbleAuto>("ClearBubbleAuto");
  engine::Registry::Register<ActionShowBubble>("ActionShowBubble");
  engine::Registry::Register<SoapDestroy>("SoapDestroy");
  engine::Registry::Register<CleanDautam>("CleanDautam");
  engine::Registry::Register<Nanmun>("Nanmun");
  engine::Registry::Register<Voisen>("Voisen");
  engine::Registry::Register<CreatEffLongmay>("CreatEffLongmay");
  engine::Registry::Register<RubHint>("RubHint");
  engine::Registry::Register<ChoiceHint>("ChoiceHint");
  engine::RegisterEnum<Paint::PaintType>({{"Draw", Paint::PaintType::Draw},
                                          {"Clear", Paint::PaintType::Clear},
                                          {"Default", Paint::PaintType::Default}});
  engine::Registry::Register<Paint>("Paint");
  // A different enum from Paint::PaintType in spite of the shared name: it is registered for its
  // own type, and its list has no "Default" entry.
  engine::RegisterEnum<ClearMatla::PaintType>({{"Draw", ClearMatla::PaintType::Draw},
                                               {"Clear", ClearMatla::PaintType::Clear}});
  engine::Registry::Register<ClearMatla>("ClearMatla");
  // Development only: the drag playground's target.
  engine::Registry::Register<DragPlaygroundTarget>("DragPlaygroundTarget");
}

}  // namespace game
