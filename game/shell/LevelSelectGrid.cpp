/*
 * Makes the level buttons once, when the object wakes, and from then on only switches them on and
 * off. Every page turn goes through ShowPage, which finds the buttons again by the names Awake
 * gave them, so the name, the parent and the page arithmetic must stay the same in both places.
 */
#include "game/shell/LevelSelectGrid.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/TweenPress.h"
#include "game/shell/CheckActive.h"
#include "game/shell/Route.h"

namespace game {

namespace {
// Counts below 1 are raised to 1, so the divisions by this result never meet a zero.
int PerPage(const LevelSelectGrid& grid) { return std::max(1, grid.columns) * std::max(1, grid.rows); }
}  // namespace

void LevelSelectGrid::Awake() {
  // Each copy is set up below a switched-off holder, so that its CheckActive
  // wakes knowing its level, not the template's.
  engine::GameObject* holder = GetWorld().CreateObject("LevelButtonsBeingMade", &Object());
  holder->SetActive(false);
  const int perPage = PerPage(*this);
  const int perRow = std::max(1, columns);
  for (int level = 1; level <= kLevelCount; ++level) {
    engine::GameObject* made = engine::Instantiate(button, holder);
    if (!made) break;  // the template's error is said
    made->SetName("Level" + std::to_string(level));
    // With 5 columns and 2 rows, level 8 gets slot 7: column 2, row 1. Level 11 starts again at
    // slot 0, on page 1.
    int slot = (level - 1) % perPage;
    made->SetLocalPosition({firstPosition.x + spacing.x * float(slot % perRow),
                            firstPosition.y + spacing.y * float(slot / perRow)});
    if (auto* sprite = made->GetComponent<engine::SpriteRenderer>()) sprite->sprite = engine::Sprite::Named(LevelCardSprite(level));
    if (auto* check = made->GetComponent<CheckActive>()) check->level = level;
    if (auto* press = made->GetComponent<TweenPress>()) {
      press->OJCallback = controller;
      press->MessageCallback = "SelectLevel" + std::to_string(level);
    } else {
      engine::Log::Error("LevelSelectGrid: the button template has no TweenPress");
    }
    // Set while the button is still below the switched-off holder, so one that belongs to another
    // page is already off when it moves out.
    made->SetActive((level - 1) / perPage == page);
    made->SetParent(&Object(), false);
  }
  GetWorld().Destroy(holder);
  // A starting page out of range matched no button in the loop; this call brings it into range,
  // shows its buttons and sets the arrows.
  ShowPage(page);
}

// Rounds up: 11 levels at 10 a page give (11 + 9) / 10 = 2 pages.
int LevelSelectGrid::PageCount() const { return (kLevelCount + PerPage(*this) - 1) / PerPage(*this); }

void LevelSelectGrid::ShowNextPage() { ShowPage(page + 1); }

void LevelSelectGrid::ShowPreviousPage() { ShowPage(page - 1); }

void LevelSelectGrid::ShowPage(int shown) {
  // Turning past either end stays on the first or last page. The level table has at least one row,
  // so the upper bound is never below 0.
  page = std::clamp(shown, 0, PageCount() - 1);
  const int perPage = PerPage(*this);
  // A level without a button is skipped, as happens when Awake stopped early.
  for (int level = 1; level <= kLevelCount; ++level)
    if (engine::GameObject* b = Object().FindChild("Level" + std::to_string(level)))
      b->SetActive((level - 1) / perPage == page);
  if (engine::GameObject* back = previousPage.Get()) back->SetActive(page > 0);
  if (engine::GameObject* on = nextPage.Get()) on->SetActive(page + 1 < PageCount());
}

void LevelSelectGrid::Reflect(engine::TypeBuilder<LevelSelectGrid>& t) {
  t.Field("button", &LevelSelectGrid::button);
  t.Field("controller", &LevelSelectGrid::controller);
  t.Field("columns", &LevelSelectGrid::columns);
  t.Field("rows", &LevelSelectGrid::rows);
  t.Field("firstPosition", &LevelSelectGrid::firstPosition);
  t.Field("spacing", &LevelSelectGrid::spacing);
  t.Field("previousPage", &LevelSelectGrid::previousPage);
  t.Field("nextPage", &LevelSelectGrid::nextPage);
  t.Field("page", &LevelSelectGrid::page);
  t.Method("ShowNextPage", &LevelSelectGrid::ShowNextPage);
  t.Method("ShowPreviousPage", &LevelSelectGrid::ShowPreviousPage);
}

}  // namespace game
