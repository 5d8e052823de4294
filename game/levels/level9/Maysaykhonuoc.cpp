#include "game/levels/level9/Maysaykhonuoc.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/World.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/shell/FinishScreen.h"
#include "game/shell/SoundEffect.h"

namespace game {

void Maysaykhonuoc::SetHand(engine::Vec2 localPosition, int state) {
  auto* hand = Hand.Get();
  if (!hand) return;
  hand->SetLocalPosition(localPosition);
  if (auto* a = hand->GetComponent<engine::Animator>()) a->SetInteger("state", state);
}

void Maysaykhonuoc::Open() {
  if (auto* air = smokeeff.Get()) air->SetActive(true);
  SetHand({-1.8f, 0}, 1);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->clip = audioeff;
    source->loop = true;
    source->Play();
  }
  Invoke(&Maysaykhonuoc::Next, 6.f);
}

void Maysaykhonuoc::Next() {
  SetHand({0, 0}, 0);
  if (auto* air = smokeeff.Get()) air->SetActive(false);
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (auto* e = effmanager.Get()) e->CreatEff(effTransform.Get());
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  Invoke(&Maysaykhonuoc::ChangeGr, 2.f);
}

void Maysaykhonuoc::ChangeGr() {
  if (auto* b = bella.Get()) b->Smile();
  if (auto* e = effdone.Get()) e->SetActive(true);
  if (auto* g = gr1.Get()) g->SetActive(true);
  if (auto* g = gr2.Get()) g->SetPosition({10, 10});  // out of view, left on
  Invoke(&Maysaykhonuoc::FinishScreen9, 2.f);
}

void Maysaykhonuoc::FinishScreen9() {
  if (auto* f = finishsc.Get()) f->Finish();
}

void Maysaykhonuoc::Reflect(engine::TypeBuilder<Maysaykhonuoc>& t) {
  t.Field("smokeeff", &Maysaykhonuoc::smokeeff);
  t.Field("audioeff", &Maysaykhonuoc::audioeff);
  t.Field("Hand", &Maysaykhonuoc::Hand);
  t.Field("soundplay", &Maysaykhonuoc::soundplay);
  t.Field("effmanager", &Maysaykhonuoc::effmanager);
  t.Field("effTransform", &Maysaykhonuoc::effTransform);
  t.Field("gr2", &Maysaykhonuoc::gr2);
  t.Field("gr1", &Maysaykhonuoc::gr1);
  t.Field("effdone", &Maysaykhonuoc::effdone);
  t.Field("bella", &Maysaykhonuoc::bella);
  t.Field("finishsc", &Maysaykhonuoc::finishsc);
  t.Method("Open", &Maysaykhonuoc::Open);
  t.Method("Next", &Maysaykhonuoc::Next);
  t.Method("ChangeGr", &Maysaykhonuoc::ChangeGr);
  t.Method("FinishScreen9", &Maysaykhonuoc::FinishScreen9);
}

}  // namespace game
