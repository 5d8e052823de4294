#pragma once
// DrapKeo: level 6, the scissors of the flower popup.
//
// Level 6, the scissors of the flower popup (with a DrapItem, an ActiveToPlay,
// a ShowHelpMulti whose first three hints mark the spots, and a trigger
// collider). Dropped on a bad spot, the spot is cut for good (its collider
// goes off, its hint is forgotten), the scissors are home and hidden, and that
// spot's cutting figure (CatLaxau) plays. When it ends it calls CheckActive:
// the scissors wake for the next spot, or, with every spot cut, the trimmed
// flower replaces the old one and the popup's next step wakes. A flower with
// fewer spots has the missing spots' colliders switched off in the scene.
// The scissors' drag hint shows the way to the first spot still to cut.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class PopupGhepHoa;
class SoundEffect;

class DrapKeo : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target1, Target2, Target3;  // the spots
  engine::ObjectRef Keo1, Keo2, Keo3;  // the cutting figure of each spot, hidden
  engine::ObjectRef HoaOld;            // the flower before trimming
  engine::ObjectRef HoaNew;            // the trimmed flower, hidden
  engine::Ref<PopupGhepHoa> popupcontrol;
  engine::Ref<SoundEffect> soundplay;

  void Start() override { AimHintAtNextSpot(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void CheckActive();
  // True while any spot is still to cut.
  bool SpotsLeft() const;
  // Points the scissors' drag hint at the first spot still to cut.
  void AimHintAtNextSpot();

  static void Reflect(engine::TypeBuilder<DrapKeo>& t);
};

}  // namespace game
