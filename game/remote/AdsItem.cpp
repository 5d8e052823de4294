/*
 * Keeps one game's two links, shows its icon and opens the game link on a click.
 */
#include "game/remote/AdsItem.h"

#include "engine/render/UIButton.h"
#include "game/base/Guarded.h"
#include "game/remote/GameIcon.h"

namespace game {

void AdsItem::Start() {
  if (auto* button = GetComponent<engine::UIButton>())
    button->AddListener(Guarded(*this, [](AdsItem& me) { me.ItemClick(); }));
}

void AdsItem::FillData(const std::string& iconLink, const std::string& gameLink) {
  _iconLink = iconLink;
  _gameLink = gameLink;
  // Comes after both links are stored, because FillUI reads _iconLink. The click reads _gameLink
  // when it happens, so a refilled tile opens the newer link.
  FillUI();
}

void AdsItem::FillUI() {
  if (iconGame) ShowGameIcon(*iconGame, _iconLink, loadFailIcon);
}

void AdsItem::ItemClick() { OpenGameLink(_gameLink); }

void AdsItem::Reflect(engine::TypeBuilder<AdsItem>& t) {
  t.Field("iconGame", &AdsItem::iconGame);
  t.Field("loadFailIcon", &AdsItem::loadFailIcon);
  t.Method("ItemClick", &AdsItem::ItemClick);
}

}  // namespace game
