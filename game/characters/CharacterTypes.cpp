/*
 * Enters the character components in the engine's registry, pairing a C++ type with the text name
 * it is known by. A new character component needs both its include above and a line here, since
 * nothing in this function finds types by itself.
 */
#include "game/characters/CharacterTypes.h"

#include "game/characters/AnimController.h"
#include "game/characters/BabyControl.h"
#include "game/characters/BellaControl.h"
#include "game/characters/ChangeDuoi.h"
#include "game/characters/ChangeModelWithIndex.h"
#include "game/characters/CharControl.h"
#include "game/characters/CharactorController.h"
#include "game/characters/EyeController.h"
#include "game/characters/IvyControl.h"
#include "game/characters/JustinControl.h"
#include "game/characters/ItemManager.h"
#include "game/characters/MollyTalk.h"
#include "game/characters/Mouth.h"
#include "game/characters/MouthBaby.h"
#include "game/characters/SkinDiana.h"
#include "game/characters/ThinkShow.h"

namespace game {

void RegisterCharacterTypes() {
  // The name is separate text: renaming the class leaves it alone, while changing the text changes
  // what a lookup by name must ask for.
  engine::Registry::Register<AnimController>("AnimController");
  engine::Registry::Register<CharControl>("CharControl");
  engine::Registry::Register<Mouth>("Mouth");
  engine::Registry::Register<MouthBaby>("MouthBaby");
  engine::Registry::Register<EyeController>("EyeController");
  engine::Registry::Register<ThinkShow>("ThinkShow");
  // Has no Reflect of its own and no fields; the entry just makes the marker known by name.
  engine::Registry::Register<CharactorController>("CharactorController");
  engine::Registry::Register<BabyControl>("BabyControl");
  engine::Registry::Register<MollyTalk>("MollyTalk");
  engine::Registry::Register<ItemManager>("ItemManager");
  engine::Registry::Register<ChangeDuoi>("ChangeDuoi");
  engine::Registry::Register<ChangeModelWithIndex>("ChangeModelWithIndex");
  // Registered in its own right as well as SkinDiana, so both names can be used.
  engine::Registry::Register<SkinBase>("SkinBase");
  engine::Registry::Register<SkinDiana>("SkinDiana");
  engine::Registry::Register<IvyControl>("IvyControl");
  engine::Registry::Register<JustinControl>("JustinControl");
  // ChildWish has no entry here; BellaControl brings in the shared wish fields by calling
  // ReflectWish in its own Reflect.
  engine::Registry::Register<BellaControl>("BellaControl");
}

}  // namespace game
