/*
 * Switches the popup's object off instead of destroying it, so it can be shown again.
 */
#include "game/ads/PopupNoInternet.h"

#include "engine/core/GameObject.h"

namespace game {

void PopupNoInternet::Close() { Object().SetActive(false); }

void PopupNoInternet::Reflect(engine::TypeBuilder<PopupNoInternet>& t) { t.Method("Close", &PopupNoInternet::Close); }

}  // namespace game
