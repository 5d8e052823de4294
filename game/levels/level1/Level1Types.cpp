/*
 * Ties the level's script classes to the text names by which a scene asks for them.
 */
#include "game/levels/level1/Level1Types.h"

#include "engine/core/Registry.h"
#include "game/levels/level1/ActionDanhrang.h"
#include "game/levels/level1/Banchai_Clone.h"
#include "game/levels/level1/CleanTocroi.h"
#include "game/levels/level1/Cocnuoc.h"
#include "game/levels/level1/Dotrenban.h"
#include "game/levels/level1/DrapBanchai.h"
#include "game/levels/level1/DrapLuoc.h"
#include "game/levels/level1/KeoDoVaoTuixach.h"
#include "game/levels/level1/Lv1Manager.h"

namespace game {

// Each string is a key shared with the scene data: renaming a class is harmless while its string
// stays, but changing a string breaks scenes that use the old one. A new level script needs its
// own line here and its header above.
void RegisterLevel1Types() {
  engine::Registry::Register<Lv1Manager>("Lv1Manager");
  engine::Registry::Register<DrapLuoc>("DrapLuoc");
  engine::Registry::Register<CleanTocroi>("CleanTocroi");
  engine::Registry::Register<DrapBanchai>("DrapBanchai");
  engine::Registry::Register<Banchai_Clone>("Banchai_Clone");
  // This class has no header of its own in the list above; its declaration arrives through one of
  // the others.
  engine::Registry::Register<Kemdanhrang>("Kemdanhrang");
  engine::Registry::Register<ActionDanhrang>("ActionDanhrang");
  engine::Registry::Register<Cocnuoc>("Cocnuoc");
  engine::Registry::Register<Dotrenban>("Dotrenban");
  engine::Registry::Register<KeoDoVaoTuixach>("KeoDoVaoTuixach");
}

}  // namespace game
