#pragma once
// ShowButtonSetting: the home screen's settings group, opened and closed by its animation.
//
// The settings group of the home screen, opened and closed by its animation
// ("state" 0 closed at rest, 1 opening, 2 closing). Opening asks the
// grown-ups' gate first: the group holds what is meant for a parent.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class ShowButtonSetting : public engine::Component {
 public:
  engine::Ref<engine::Animator> ani;
  bool IsShow = false;
  engine::TemplateRef reviewPB;  // the store review prompt the group's star button starts

  void Setting();
  void Show();
  void Disable();
  void Default();
  // The star button: closes the group and asks the store for its review prompt.
  void OpenReview();

  static void Reflect(engine::TypeBuilder<ShowButtonSetting>& t);

 private:
  void SetState(int state);
};

}  // namespace game
