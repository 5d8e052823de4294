/*
 * Runs one tap from opening to closing, with type picking the cold or the hot course. Open starts
 * the looped sound, shows the water, starts the turn and schedules Close on a timer; Close stops
 * the sound, hides the running water and wakes NextItem. The water in the tub stays shown after
 * Close, in the last state it was given.
 */
#include "game/levels/level10/Themnuocvaobon.h"

#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/ObjectParts.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/kit/LevelSteps.h"
#include "game/levels/level10/BathChild.h"
#include "game/shell/SoundEffect.h"

namespace game {

void Themnuocvaobon::SetWaterState(int state) {
  if (engine::GameObject* w = Water.Get()) SetAnimatorState(*w, state);
}

void Themnuocvaobon::Open() {
  StartLoop(Object(), audiowatereff);
  SetActiveIfThere(WaterEff, true);
  SetActiveIfThere(Water, true);
  if (type == LoaiVan::VanLanh) {
    SadAll(babycontrol);
    SetWaterState(0);
    // -1080 degrees is three turns of 360, added to the tap's present angle, so it ends at the
    // angle it started from.
    engine::Tween::Rotate(Object(), -1080.f, 4.5f).SetRelative();
    // The turn and this timer run separately. Change both lengths together, or the water stops
    // before or after the tap does.
    Invoke(&Themnuocvaobon::Close, 4.5f);
  } else {
    StandAll(babycontrol);
    // Two turns of 360 in 3.5 s, about 206 degrees a second against the cold tap's 240.
    engine::Tween::Rotate(Object(), -720.f, 3.5f).SetRelative();
    SetWaterState(1);
    Invoke(&Themnuocvaobon::Close, 3.5f);
  }
}

void Themnuocvaobon::Close() {
  StopLoop(Object());
  SetActiveIfThere(WaterEff, false);
  if (type == LoaiVan::VanLanh) {
    if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  } else {
    // Only the hot tap changes the children and the water state on closing; after the cold one
    // both stay as Open left them.
    SmileAll(babycontrol);
    SetWaterState(2);
  }
  if (auto* e = effManager.Get()) e->CreatEff(efftransform.Get());
  if (auto* next = NextItem.Get()) next->Active();
}

void Themnuocvaobon::Reflect(engine::TypeBuilder<Themnuocvaobon>& t) {
  t.Field("type", &Themnuocvaobon::type);
  // A scene file's "type" names the component, so scenes set the tap as tapType.
  t.Field("tapType", &Themnuocvaobon::type);
  t.Field("WaterEff", &Themnuocvaobon::WaterEff);
  t.Field("Water", &Themnuocvaobon::Water);
  t.Field("effManager", &Themnuocvaobon::effManager);
  t.Field("efftransform", &Themnuocvaobon::efftransform);
  t.Field("soundplay", &Themnuocvaobon::soundplay);
  t.Field("babycontrol", &Themnuocvaobon::babycontrol);
  t.Field("NextItem", &Themnuocvaobon::NextItem);
  t.Field("audiowatereff", &Themnuocvaobon::audiowatereff);
  t.Method("Open", &Themnuocvaobon::Open);
  t.Method("Close", &Themnuocvaobon::Close);
}

}  // namespace game
