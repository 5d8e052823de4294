/*
 * Makes the effect components and two of their enums known to the engine's registry under fixed
 * names. It is one plain function with no state of its own, and it must run before anything looks
 * these types up by name.
 */
#include "game/effects/EffectsTypes.h"

#include "engine/core/Registry.h"
#include "game/effects/BoxHelper.h"
#include "game/effects/EffDoneAction.h"
#include "game/effects/LayerCustom.h"
#include "game/effects/RandomEffButton.h"
#include "game/effects/RandomEffRotation.h"
#include "game/effects/SortingLayer.h"
#include "game/effects/TweenHelper.h"
#include "game/effects/TweenManager.h"
#include "game/effects/TweenPress.h"
#include "game/effects/TweenPress2.h"
#include "game/effects/TweenScrollEff.h"
#include "game/effects/TweenSrollEff_LevelChoose.h"

namespace game {

void RegisterEffectsTypes() {
  // The strings are separate from the C++ names: renaming an enum value in code leaves its
  // registered name as it was. A new value needs its own entry.
  engine::RegisterEnum<TweenPress::ScaleType>({{"ScaleIn_Out", TweenPress::ScaleType::ScaleIn_Out},
                                               {"ScaleOut", TweenPress::ScaleType::ScaleOut},
                                               {"None", TweenPress::ScaleType::None}});
  // LayerCustom gives only its enum here; the component list below does not contain it.
  engine::RegisterEnum<LayerCustom::Type>({{"Tren", LayerCustom::Type::Tren},
                                           {"Duoi", LayerCustom::Type::Duoi},
                                           {"None", LayerCustom::Type::None},
                                           {"SetImageDefault", LayerCustom::Type::SetImageDefault}});

  // Each string repeats the class name exactly. A new component of this folder needs its include
  // above and a line here.
  engine::Registry::Register<TweenManager>("TweenManager");
  engine::Registry::Register<TweenHelper>("TweenHelper");
  engine::Registry::Register<BoxHelper>("BoxHelper");
  engine::Registry::Register<TweenPress>("TweenPress");
  engine::Registry::Register<TweenPress2>("TweenPress2");
  engine::Registry::Register<RandomEffButton>("RandomEffButton");
  engine::Registry::Register<RandomEffRotation>("RandomEffRotation");
  engine::Registry::Register<TweenScrollEff>("TweenScrollEff");
  // The spelling differs from TweenScrollEff above and belongs to the registered name; changing
  // the string would break lookups that use it.
  engine::Registry::Register<TweenSrollEff_LevelChoose>("TweenSrollEff_LevelChoose");
  engine::Registry::Register<EffDoneAction>("EffDoneAction");
  engine::Registry::Register<SortingLayer>("SortingLayer");
}

}  // namespace game
