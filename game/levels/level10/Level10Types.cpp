/*
 * Puts level 10's script classes into the engine's registry, each under a text name. The one enum
 * among them gets names for its values too.
 */
#include "game/levels/level10/Level10Types.h"

#include "engine/core/Registry.h"
#include "game/levels/level10/ActionDaugoi.h"
#include "game/levels/level10/ActionDautam.h"
#include "game/levels/level10/Bansungnuoc.h"
#include "game/levels/level10/ChildPrompt.h"
#include "game/levels/level10/DochoiThuyen.h"
#include "game/levels/level10/Duahocsinhve.h"
#include "game/levels/level10/KeoDochoiTrongLucTam.h"
#include "game/levels/level10/Launuoc.h"
#include "game/levels/level10/Lv10Manager.h"
#include "game/levels/level10/Macao.h"
#include "game/levels/level10/Themnuocvaobon.h"

namespace game {

// The text names stand apart from the C++ identifiers: renaming a class in code does not change
// the name it is looked up by, so the two are edited separately.
void RegisterLevel10Types() {
  engine::Registry::Register<Lv10Manager>("Lv10Manager");
  // These are the values that Themnuocvaobon's type field can hold, registered just ahead of the
  // class itself.
  engine::RegisterEnum<Themnuocvaobon::LoaiVan>(
      {{"VanNong", Themnuocvaobon::LoaiVan::VanNong}, {"VanLanh", Themnuocvaobon::LoaiVan::VanLanh}});
  engine::Registry::Register<Themnuocvaobon>("Themnuocvaobon");
  engine::Registry::Register<ActionDaugoi>("ActionDaugoi");
  engine::Registry::Register<ActionDautam>("ActionDautam");
  engine::Registry::Register<Bansungnuoc>("Bansungnuoc");
  engine::Registry::Register<KeoDochoiTrongLucTam>("KeoDochoiTrongLucTam");
  engine::Registry::Register<DochoiThuyen>("DochoiThuyen");
  engine::Registry::Register<Launuoc>("Launuoc");
  engine::Registry::Register<ChildPrompt>("ChildPrompt");
  engine::Registry::Register<Macao>("Macao");
  engine::Registry::Register<Duahocsinhve>("Duahocsinhve");
}

}  // namespace game
