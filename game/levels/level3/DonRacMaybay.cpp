/*
 * Carries a paper plane from its contact with the bin to its removal. The trigger stops the drag
 * and starts two tweens, the end of the shrinking calls Landed, and a second later Next asks the
 * manager for another plane and destroys this one.
 */
#include "game/levels/level3/DonRacMaybay.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/base/ObjectParts.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level3/Lv3Manager.h"
#include "game/shell/SoundEffect.h"

namespace game {

void DonRacMaybay::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::Collider2D* bin = Target.Get();
  // An empty Target gives a null bin, which no collider's address equals, so past this test bin
  // can be used without another check. The caught flag keeps a repeated trigger from starting the
  // tweens twice.
  if (&other != bin || caught) return;
  caught = true;
  PlayClipOnce(Object(), audiooverlap, 1.f);
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->order = 2;
  const engine::Vec2 at = bin->Object().Position();
  // The plane starts 0.4 above the bin's position and sinks to 0.4 below it: with the bin at y 1.0
  // it goes from 1.4 to 0.6 in 1.5 s.
  Object().SetPosition(at + engine::Vec2{0, 0.4f});
  PlayClipOnce(Object(), audioscalein, 1.f);
  engine::Tween::Move(Object(), at - engine::Vec2{0, 0.4f}, 1.5f).SetEase(engine::Ease::Linear);
  engine::Tween::Scale(Object(), {0, 0}, 1.5f).SetEase(engine::Ease::Linear)
      .OnComplete(Guarded(*this, [](DonRacMaybay& self) { self.Landed(); }));
}

void DonRacMaybay::Landed() {
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (auto* e = effManager.Get())
    if (auto* bin = Target.Get()) e->CreatEff(&bin->Object());
  if (auto* a = AniThungrac.Get()) a->SetInteger("state", 1);
  // The plane, now at scale zero, has to live for this extra second because the call to Next is
  // scheduled on it.
  Invoke(&DonRacMaybay::Next, 1.f);
}

void DonRacMaybay::Next() {
  if (auto* a = AniThungrac.Get()) a->SetInteger("state", 0);
  if (auto* m = manager.Get()) m->ActiveItemClean();
  GetWorld().Destroy(&Object());
}

void DonRacMaybay::Reflect(engine::TypeBuilder<DonRacMaybay>& t) {
  t.Field("Target", &DonRacMaybay::Target);
  t.Field("soundplay", &DonRacMaybay::soundplay);
  t.Field("effManager", &DonRacMaybay::effManager);
  t.Field("AniThungrac", &DonRacMaybay::AniThungrac);
  t.Field("manager", &DonRacMaybay::manager);
  t.Field("audiooverlap", &DonRacMaybay::audiooverlap);
  t.Field("audioscalein", &DonRacMaybay::audioscalein);
  t.Method("Next", &DonRacMaybay::Next);
}

}  // namespace game
