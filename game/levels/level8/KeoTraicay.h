#pragma once
// Level 8: a fruit on a grown tree (with a DrapItem, an ActiveToPlay, a trigger collider and its kind's tag).
// The child whose wish woke it is set by SetTarget; dropped on that child's
// mouth it is eaten, anywhere else it goes home (DrapItem).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class KeoTraicay : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> MouthTarget;
  engine::ObjectRef CharTarget;
  bool IsCharBella = false;
  bool IsCharJustin = false;
  bool IsCharIvy = false;

  void SetTarget(engine::Collider2D* _MouthTarget, engine::GameObject* _CharTarget, bool _IsCharBella,
                 bool _IsCharJustin, bool _IsCharIvy);
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  static void Reflect(engine::TypeBuilder<KeoTraicay>& t);
};

}  // namespace game
