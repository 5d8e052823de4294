#pragma once
// Level 1, the brush at the mouth.
// Its animation shows the toothpaste (ShowKemdanhrang), the toothpaste's
// animation squeezes it and calls back (Run: the brush's "state" 1), and the
// brush's animation ends in DoneAction: the tube glides home and goes, a step
// is celebrated, brushing begins.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class SoundEffect;
class EffDoneAction;

class Banchai_Clone : public engine::Component {
 public:
  engine::ObjectRef Kemdanhrang;  // the tube (Kemdanhrang, TweenManager); not a child
  engine::AudioClip audioshow;
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effmanager;
  engine::ObjectRef BanchaiNext;  // carries ActionDanhrang

  void ShowKemdanhrang();
  void Run();
  void DoneAction();

  static void Reflect(engine::TypeBuilder<Banchai_Clone>& t);
};

// The toothpaste tube: its squeeze animation calls Run by name.
class Kemdanhrang : public engine::Component {
 public:
  engine::Ref<Banchai_Clone> banchai;
  // Hands over to the brush and hides. Its animator goes to "state" 1 (at
  // rest) first, so switching the tube on again for its trip home does not
  // squeeze it a second time.
  void Run();
  static void Reflect(engine::TypeBuilder<Kemdanhrang>& t);
};

}  // namespace game
