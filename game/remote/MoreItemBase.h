#pragma once
// A row of a more-games list: each kind fills itself from one entry.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/Template.h"
#include "game/remote/MoreGameData.h"

namespace game {

class MoreItemBase : public engine::Component {
 public:
  virtual void FillData(const MoreData& moreData) = 0;
};

// Grows `rows` with copies of the template under `parent` until it holds
// `count`; rows beyond `count` are left as they are. A copy without a T is an
// error line and ends the growth.
template <class T>
void SyncItem(std::vector<engine::Ref<T>>& rows, std::size_t count, const engine::TemplateRef& row,
              engine::GameObject* parent) {
  while (rows.size() < count) {
    engine::GameObject* copy = engine::Instantiate(row, parent);
    T* item = copy ? copy->GetComponent<T>() : nullptr;
    if (!item) return;
    rows.emplace_back(item);
  }
}

}  // namespace game
