#pragma once
// The working tip of a dragged tool that clears loose pieces.
// A piece named "Longmayroi" goes at the tip's first touch, and rubbing over
// anything tagged "longmay" bursts particles (at most once a second). The frame
// no "Longmayroi" is left, the step finishes: praise, the tool home, the
// finishing effect, the next step, and the tip itself is gone. So a tip
// switched on where no piece is left finishes on its first frame. A release
// from the tip's own touch area with none left finishes too (without the praise
// clip).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/scene/Template.h"

namespace game {

class ActiveToPlay;

class CreatEffLongmay : public engine::Component {
 public:
  engine::TemplateRef effParticles;
  engine::Ref<ActiveToPlay> NextItem;
  engine::TemplateRef eff;  // made at the template's own place
  engine::ObjectRef Parent;  // the dragged tool, with its DrapItem
  bool Creat = false;  // a burst within the last second

  void ActiveCreat();

  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
  void OnMouseUp() override;
  static void Reflect(engine::TypeBuilder<CreatEffLongmay>& t);

 private:
  void Finish(bool withSound);
  bool finished = false;
};

}  // namespace game
