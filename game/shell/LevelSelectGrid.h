#pragma once
// LevelSelectGrid: the level select screen's buttons, one per row of the level table.
//
// LevelSelectGrid: the level select screen's buttons, one per row of the level
// table, made when its object wakes from the `button` template and laid out
// in pages of `columns` x `rows` (level N is "LevelN", a child of this
// object, showing the level's card "levels/levelN/select_card"; its press sends
// "SelectLevelN" to `controller`). With more levels than one page holds, the
// `previousPage` / `nextPage` arrows turn the pages; with one page they hide.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class LevelSelectGrid : public engine::Component {
 public:
  engine::TemplateRef button;
  engine::ObjectRef controller;
  int columns = 5;
  int rows = 2;
  engine::Vec2 firstPosition;         // local position of the first button of a page
  engine::Vec2 spacing{1.85f, -2.f};  // from one column (x) and one row (y) to the next
  engine::ObjectRef previousPage;
  engine::ObjectRef nextPage;
  int page = 0;  // the page shown, from 0

  void Awake() override;
  void ShowNextPage();
  void ShowPreviousPage();
  int PageCount() const;

  static void Reflect(engine::TypeBuilder<LevelSelectGrid>& t);

 private:
  void ShowPage(int shown);
};

}  // namespace game
