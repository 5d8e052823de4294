#pragma once
// Level 3, a paper plane to put in the bin (with a DrapItem, a sprite and an ActiveToPlay).
// On the bin's opening it stops, sinks in and shrinks away (1.5 s), the bin
// gulps ("state" 1) for a second, and the next plane is handed out. Dropped
// anywhere else it glides home.
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace engine {
class Animator;
}

namespace game {

class EffDoneAction;
class Lv3Manager;
class SoundEffect;

class DonRacMaybay : public engine::Component {
 public:
  engine::Ref<engine::Collider2D> Target;  // the bin's opening
  engine::Ref<SoundEffect> soundplay;
  engine::Ref<EffDoneAction> effManager;
  engine::Ref<engine::Animator> AniThungrac;
  engine::Ref<Lv3Manager> manager;
  engine::AudioClip audiooverlap;  // the plane reaches the bin
  engine::AudioClip audioscalein;  // the plane drops in

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void Next();
  static void Reflect(engine::TypeBuilder<DonRacMaybay>& t);

 private:
  void Landed();
  bool caught = false;
};

}  // namespace game
