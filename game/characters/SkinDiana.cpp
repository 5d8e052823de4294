/*
 * Collects the children of a parent object into a list of skins and takes over the parent's name.
 */
#include "game/characters/SkinDiana.h"

namespace game {

void SkinDiana::FillData() {
  engine::GameObject* parent = Parent.Get();
  // Without a parent the earlier name and list are kept.
  if (!parent) return;
  NameSkin = parent->Name();
  // Emptied first, so filling twice does not list the children twice.
  skins.clear();
  for (engine::GameObject* child : parent->Children()) skins.emplace_back(child);
}

void SkinDiana::Reflect(engine::TypeBuilder<SkinDiana>& t) {
  t.Base<SkinBase>();
  t.Field("NameSkin", &SkinDiana::NameSkin);
  t.Field("Parent", &SkinDiana::Parent);
  t.Field("skins", &SkinDiana::skins);
  t.Field("defaultId", &SkinDiana::defaultId);
  t.Method("FillData", &SkinDiana::FillData);
  t.Method("Show", &SkinDiana::Show);
  t.Method("Reload", &SkinDiana::Reload);
  t.Method("ChangleList", &SkinDiana::ChangleList);
}

}  // namespace game
