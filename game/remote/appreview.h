#pragma once
// Asks the store's review service for its rating prompt once per start, one second in.
// Request a flow, launch it with the ticket, log how far it came. Whether a
// prompt shows is the store's decision; errors are only logged. The settings
// group (behind the grown-ups' gate) makes one from its template, and the copy
// removes itself when its pass is over.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/platform/StoreReview.h"

namespace game {

class appreview : public engine::Component {
 public:
  engine::StoreReview* _reviewManager = nullptr;
  std::optional<engine::ReviewTicket> _playReviewInfo;

  void Start() override;

  static void Reflect(engine::TypeBuilder<appreview>& t);

 private:
  engine::Routine review();
};

}  // namespace game
