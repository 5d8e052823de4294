#pragma once
// Level 10, a tap of the tub.
// Open (the scene's press effect calls it) runs the water and turns the tap:
// the cold one three turns in 4.5 s (the child shivers, the water comes in
// "state" 0, the finish sound at the end), the hot one two turns in 3.5 s (the
// child stands, then smiles; the water goes from "state" 1 to a full, steaming
// 2). Close hands over to NextItem.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

class BabyControl;
class EffDoneAction;
class SoundEffect;
class ActiveToPlay;

class Themnuocvaobon : public engine::Component {
 public:
  enum class LoaiVan { VanNong = 0, VanLanh = 1 };

  LoaiVan type = LoaiVan::VanLanh;
  engine::ObjectRef WaterEff;  // running water
  engine::ObjectRef Water;     // the water in the tub, "state" 0, 1, 2
  engine::Ref<EffDoneAction> effManager;
  engine::ObjectRef efftransform;
  engine::Ref<SoundEffect> soundplay;
  std::vector<engine::Ref<BabyControl>> babycontrol;
  engine::Ref<ActiveToPlay> NextItem;
  engine::AudioClip audiowatereff;  // running water, looped

  void Open();
  void Close();

  static void Reflect(engine::TypeBuilder<Themnuocvaobon>& t);

 private:
  void SetWaterState(int state);
};

}  // namespace game
