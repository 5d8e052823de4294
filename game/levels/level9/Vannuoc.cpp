#include "game/levels/level9/Vannuoc.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/levels/level9/Celebrate.h"
#include "game/shell/Sound.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
void SetHandState(const engine::ObjectRef& hand, int state) {
  if (auto* h = hand.Get())
    if (auto* a = h->GetComponent<engine::Animator>()) a->SetInteger("state", state);
}

void Activate(const engine::ObjectRef& object) {
  if (auto* o = object.Get())
    if (auto* a = o->GetComponent<ActiveToPlay>()) a->Active();
}
}  // namespace

void Vannuoc::OnMouseDown() {
  ++count;
  if (auto* bg = GetWorld().FindByName("BG"))
    if (auto* music = bg->GetComponent<Sound>()) music->PlaySoundTouch();
  if (auto* water = WaterEff.Get()) water->SetActive(true);
  engine::Log::Debug("press");
  if (auto* collider = GetComponent<engine::Collider2D>()) {
    collider->SetEnabled(false);
    engine::Log::Debug(collider->Enabled() ? "True" : "False");
  }
  if (auto* look = GetComponent<engine::Animator>()) look->SetEnabled(false);
  if (auto* help = myHelp.Get()) help->SetActive(false);
  SetHandState(Hand, 1);
  if (auto* source = GetComponent<engine::AudioSource>()) {
    source->clip = audioeff;
    source->loop = true;
    source->Play();
  }
  if (count == 1) {
    Invoke(&Vannuoc::NextState1, 6.f);
  } else if (count == 2) {
    Invoke(&Vannuoc::DestroyBubble, 4.f);
    Invoke(&Vannuoc::NextState2, 6.f);
  }
}

void Vannuoc::DestroyBubble() {
  if (auto* b = Bubble1.Get()) GetWorld().Destroy(b);
  if (auto* b = Bubble2.Get()) GetWorld().Destroy(b);
}

void Vannuoc::StopWater() {
  if (auto* water = WaterEff.Get()) water->SetActive(false);
  PraiseOrSmile(soundplay.Get(), babycontrol.Get());
  if (auto* e = effmanager.Get()) e->CreatEff(effTransform.Get());
  if (auto* source = GetComponent<engine::AudioSource>()) source->Stop();
  SetHandState(Hand, 0);
}

void Vannuoc::NextState1() {
  StopWater();
  if (count == 1) Activate(Soap);
}

void Vannuoc::NextState2() {
  StopWater();
  Activate(Maysay);
}

void Vannuoc::Reflect(engine::TypeBuilder<Vannuoc>& t) {
  t.Field("WaterEff", &Vannuoc::WaterEff);
  t.Field("audioeff", &Vannuoc::audioeff);
  t.Field("Hand", &Vannuoc::Hand);
  t.Field("soundplay", &Vannuoc::soundplay);
  t.Field("babycontrol", &Vannuoc::babycontrol);
  t.Field("effmanager", &Vannuoc::effmanager);
  t.Field("effTransform", &Vannuoc::effTransform);
  t.Field("Soap", &Vannuoc::Soap);
  t.Field("Bubble1", &Vannuoc::Bubble1);
  t.Field("Bubble2", &Vannuoc::Bubble2);
  t.Field("Maysay", &Vannuoc::Maysay);
  t.Field("myHelp", &Vannuoc::myHelp);
  t.Field("count", &Vannuoc::count);
  t.Method("DestroyBubble", &Vannuoc::DestroyBubble);
  t.Method("NextState1", &Vannuoc::NextState1);
  t.Method("NextState2", &Vannuoc::NextState2);
}

}  // namespace game
