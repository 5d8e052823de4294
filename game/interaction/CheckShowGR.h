#pragma once
// A group button of level 1's dressing controls.
// Frames the scene for its group (Zoom1), slides the other group panels out and
// switches them off, and slides its own panel in. While any panel slides in,
// every group button of the program is ignored (one shared lock, cleared when
// that slide ends).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class Zoom1;

class CheckShowGR : public engine::Component {
 public:
  enum class TypeZoom { TopHead = 0, HalfBody = 1, FullBody = 2 };

  // Panels carry a TweenManager; gr_active's first child's first child may
  // carry a TweenScrollEff, scrolled once the panel is in.
  engine::ObjectRef gr_active;
  std::vector<engine::ObjectRef> gr_disactive;
  engine::Ref<Zoom1> zoom;
  TypeZoom myzoom = TypeZoom::TopHead;
  static inline bool lockShow = false;

  void ShowMyGr();
  void CloseAllGr();
  void ScrollEff();
  // A scene left while a panel slides in never ends that slide: the button
  // that took the lock gives it back as it goes.
  void OnDestroy() override;

  static void Reflect(engine::TypeBuilder<CheckShowGR>& t);

 private:
  bool holdsLock = false;
};

}  // namespace game
