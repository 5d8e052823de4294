#pragma once
// CatLaxau: level 6, the cut at one bad spot of the flower, driven by its animation.
//
// Level 6, a cutting figure at one bad spot of the flower (with an animation
// that calls these methods at its key frames, and a sound source): the snip,
// the bad leaves drifting down one by one and vanishing after their lifetime,
// and at the end the scissors back for the next spot. Without Done the
// scissors never return.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class CatLaxau : public engine::Component {
 public:
  engine::ObjectRef La1, La2, La3;  // the bad leaves (Rigidbody2D and SortingLayer each)
  engine::AudioClip audiocat;       // the snip
  engine::ObjectRef KeoDrap;        // the scissors (DrapKeo)

  void PlayAudioEff();
  void Cat1();
  void Cat2();
  void Cat3();
  void Done();

  static void Reflect(engine::TypeBuilder<CatLaxau>& t);
};

}  // namespace game
