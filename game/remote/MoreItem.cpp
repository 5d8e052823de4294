/*
 * Shows one game as an icon and a name and opens its link on a click. FillData stores the entry
 * and ReloadUI passes it to the widgets; ItemClick uses the link that ReloadUI set last.
 */
#include "game/remote/MoreItem.h"

#include "engine/core/Log.h"
#include "engine/render/UIButton.h"
#include "game/base/Guarded.h"
#include "game/remote/GameIcon.h"

namespace game {

void MoreItem::Start() {
  if (auto* button = GetComponent<engine::UIButton>())
    button->AddListener(Guarded(*this, [](MoreItem& me) { me.ItemClick(); }));
}

void MoreItem::FillData(const MoreData& moreData) {
  // Kept as a copy so that ReloadUI can run again without the caller's list.
  _moreData = moreData;
  ReloadUI();
}

void MoreItem::ReloadUI() {
  engine::Log::Debug("ReloadUI " + _moreData.uri);
  if (_image) ShowGameIcon(*_image, _moreData.uri, error);
  if (_name) _name->SetText(_moreData.name);
  // An empty link makes a click do nothing, as OpenGameLink returns at once.
  _link = _moreData.uriLink;
}

void MoreItem::ItemClick() { OpenGameLink(_link); }

void MoreItem::Reflect(engine::TypeBuilder<MoreItem>& t) {
  t.Field("_image", &MoreItem::_image);
  t.Field("_name", &MoreItem::_name);
  t.Field("error", &MoreItem::error);
  t.Method("ItemClick", &MoreItem::ItemClick);
  t.Method("ReloadUI", &MoreItem::ReloadUI);
}

}  // namespace game
