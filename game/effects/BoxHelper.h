#pragma once
// Keeps a companion object in step with its own: switched on and off together.
// The companion is copied from boxIgonePB the first time it is needed and kept
// (never destroyed here), so switching off and on re-uses one copy.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class BoxHelper : public engine::Component {
 public:
  engine::ObjectRef box;
  engine::TemplateRef boxIgonePB;

  void OnEnable() override;
  void OnDisable() override;
  static void Reflect(engine::TypeBuilder<BoxHelper>& t);
};

}  // namespace game
