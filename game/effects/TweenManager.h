#pragma once
// Slides its object between the resting local position taken at wake (posDf) and posNew.
// Outward slides use easeType and run OnDoneMoveTo; slides back use the default
// ease and do not. Every slide ends with Kill(), which destroys the object when
// the last slide call asked for it (`destroy` is per component, not per slide).
// A new slide never cancels a running one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Events.h"
#include "engine/core/Registry.h"
#include "engine/tween/Ease.h"

namespace game {

class TweenManager : public engine::Component {
 public:
  engine::Vec2 posNew;
  engine::Vec2 posDf;
  float TimeMove = 0;
  engine::Ease easeType = engine::Ease::OutQuad;
  bool showWhenActive = false;
  engine::EventList OnDoneMoveTo;
  bool destroy = false;

  void MoveToNewPosition(bool des, std::function<void()> action = {});
  void MoveBackPositionDefault(bool des, std::function<void()> action = {});
  void SetPositionDefault();
  void Kill();

  void Awake() override;
  void Start() override;
  static void Reflect(engine::TypeBuilder<TweenManager>& t);

 private:
  void MoveToNewPositionByName(bool des);
  void MoveBackPositionDefaultByName(bool des);
  void Slide(engine::Vec2 to, engine::Ease ease, bool outward, std::function<void()> action);
};

}  // namespace game
