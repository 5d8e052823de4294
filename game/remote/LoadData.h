#pragma once
// A more-games list of its own.
// Downloaded from jsonURL (the configured list address when the scene leaves it
// empty), the last list that parsed kept in the stored settings under
// "MoveGameCache", and a built-in list for a first start offline. A failed,
// refused, oversized or malformed download shows the kept copy and leaves it as
// it was; with no address nothing is requested.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Template.h"
#include "game/remote/MoreItem.h"

namespace game {

class LoadData : public engine::Component {
 public:
  engine::TemplateRef MoreItemPB;
  engine::ObjectRef content;
  std::string jsonURL;
  std::string localData;
  std::string remoteData;
  std::string cacheData;
  std::vector<engine::Ref<MoreItem>> moreItems;

  void Start() override;
  void OnDestroy() override;
  void FillData();
  void FillDataCache();
  void FillUI(const RootData& rootData);

  static void Reflect(engine::TypeBuilder<LoadData>& t);

 private:
  engine::Routine Download(std::string url);
  std::string KeptCopy() const;
  std::uint64_t request = 0;
  // Shared with the request's callback: the routine's frame may end (its
  // object switched off) while the answer is still on its way.
  std::shared_ptr<std::optional<engine::HttpResult>> answer;
};

}  // namespace game
