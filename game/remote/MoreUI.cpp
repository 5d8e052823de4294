/*
 * Gives MoreGameInManager the popup's references; Close only hides the popup, so it can be shown
 * again.
 */
#include "game/remote/MoreUI.h"

namespace game {

void MoreUI::Close() { Object().SetActive(false); }

void MoreUI::Reflect(engine::TypeBuilder<MoreUI>& t) {
  t.Field("content", &MoreUI::content);
  t.Field("morePanel", &MoreUI::morePanel);
  t.Method("Close", &MoreUI::Close);
}

}  // namespace game
