#pragma once
// A small pair for listing skins.
// SkinBase is the empty common base; SkinDiana reads its list from a parent
// object's children (FillData). The other operations are kept for scenes that
// name them and do nothing yet.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class SkinBase : public engine::Component {
 public:
  static void Reflect(engine::TypeBuilder<SkinBase>&) {}
};

class SkinDiana : public SkinBase {
 public:
  std::string NameSkin;
  engine::ObjectRef Parent;
  std::vector<engine::ObjectRef> skins;
  int defaultId = 0;

  // NameSkin becomes the parent's name, skins its children in order.
  void FillData();
  void Show() {}
  void Reload() {}
  void ChangleList() {}

  static void Reflect(engine::TypeBuilder<SkinDiana>& t);
};

}  // namespace game
