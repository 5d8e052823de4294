#include "game/levels/level9/KeoBellaToinhaVesinh.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/effects/TweenManager.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level9/Celebrate.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
void SetState(const engine::ObjectRef& object, int state) {
  if (auto* o = object.Get())
    if (auto* a = o->GetComponent<engine::Animator>()) a->SetInteger("state", state);
}

void Activate(const engine::ObjectRef& object) {
  if (auto* o = object.Get())
    if (auto* a = o->GetComponent<ActiveToPlay>()) a->Active();
}

void Celebrate(const engine::Ref<EffDoneAction>& effects, engine::GameObject* place) {
  if (auto* e = effects.Get()) e->CreatEff(place);
}

void DestroyObject(engine::World& world, const engine::ObjectRef& object) {
  if (auto* o = object.Get()) world.Destroy(o);
}
}  // namespace

void KeoBellaToinhaVesinh::MoveInScreen() {
  auto* begin = TransformBegin.Get();
  if (!begin) return;
  engine::Tween::Move(Object(), begin->Position(), 2.f).OnComplete(Guarded(*this, [](KeoBellaToinhaVesinh& self) {
    if (auto* a = self.GetComponent<ActiveToPlay>()) a->Active();
  }));
}

void KeoBellaToinhaVesinh::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* toilet = Nhavesinh.Get();
  if (!toilet || &other.Object() != toilet) return;
  SetState(Nhavesinh, 1);
  // One visit only: the toilet takes no more contacts.
  if (auto* c = toilet->GetComponent<engine::Collider2D>()) c->SetEnabled(false);
  if (auto* drag = GetComponent<DrapItem>()) drag->StopMove(true);
  if (auto* seat = TransformNew.Get()) Object().SetPosition(seat->Position() + engine::Vec2{0.3f, 0});
  MoveToTarget();
}

void KeoBellaToinhaVesinh::GoTo(const engine::ObjectRef& place, void (KeoBellaToinhaVesinh::*then)()) {
  auto* target = place.Get();
  if (!target) return;
  engine::Tween::Move(Object(), target->Position(), 2.f);
  engine::Tween::Scale(Object(), target->LocalScale(), 2.f)
      .OnComplete(Guarded(*this, [then](KeoBellaToinhaVesinh& self) { (self.*then)(); }));
}

void KeoBellaToinhaVesinh::MoveToTarget() { GoTo(TransformNew, &KeoBellaToinhaVesinh::MoveDone); }

void KeoBellaToinhaVesinh::MoveDone() {
  PraiseOrSmile(soundplay.Get(), babycontrol.Get());
  Celebrate(effmanager, &Object());
  SetState(Nhavesinh, 2);
  Invoke(&KeoBellaToinhaVesinh::ShowTayLayGiayvesinh, 4.f);
}

void KeoBellaToinhaVesinh::ShowTayLayGiayvesinh() {
  if (auto* hand = Taylaygiayvesinh.Get()) {
    hand->SetActive(true);
    if (auto* slide = hand->GetComponent<TweenManager>()) slide->MoveToNewPosition(false);
  }
  Invoke(&KeoBellaToinhaVesinh::ActiveGiayVesinh, 1.f);
}

void KeoBellaToinhaVesinh::ActiveGiayVesinh() { Activate(Giayvesinh); }

void KeoBellaToinhaVesinh::CloseTayLayGiayvesinh() {
  ++countshow;
  if (auto* s = soundplay.Get()) s->PlayAudioFinishAction();
  if (countshow == 2) Celebrate(effmanager, GiayVesinhNew2.Get());
  else if (countshow == 1) Celebrate(effmanager, GiayVesinhNew1.Get());
  if (auto* hand = Taylaygiayvesinh.Get())
    if (auto* slide = hand->GetComponent<TweenManager>()) slide->MoveBackPositionDefault(false);
  Invoke(&KeoBellaToinhaVesinh::ShowTayLayGiayvesinhAgain, 3.f);
}

void KeoBellaToinhaVesinh::ShowTayLayGiayvesinhAgain() {
  if (countshow == 2) {
    if (auto* b = babycontrol.Get()) b->Smile();
    DestroyObject(GetWorld(), GiayVesinhNew2);
    SetState(Nhavesinh, 1);
    DestroyObject(GetWorld(), Taylaygiayvesinh);
    DestroyObject(GetWorld(), Giayvesinh);
    MoveToBonruatay();
  } else if (countshow == 1) {
    DestroyObject(GetWorld(), GiayVesinhNew1);
    ShowTayLayGiayvesinh();
  }
}

void KeoBellaToinhaVesinh::MoveToBonruatay() { GoTo(TransformNew2, &KeoBellaToinhaVesinh::ActiveBonruatay); }

void KeoBellaToinhaVesinh::ActiveBonruatay() { Activate(Bonruatay); }

void KeoBellaToinhaVesinh::Reflect(engine::TypeBuilder<KeoBellaToinhaVesinh>& t) {
  t.Field("Nhavesinh", &KeoBellaToinhaVesinh::Nhavesinh);
  t.Field("TransformBegin", &KeoBellaToinhaVesinh::TransformBegin);
  t.Field("TransformNew", &KeoBellaToinhaVesinh::TransformNew);
  t.Field("TransformNew2", &KeoBellaToinhaVesinh::TransformNew2);
  t.Field("Taylaygiayvesinh", &KeoBellaToinhaVesinh::Taylaygiayvesinh);
  t.Field("Giayvesinh", &KeoBellaToinhaVesinh::Giayvesinh);
  t.Field("GiayVesinhNew1", &KeoBellaToinhaVesinh::GiayVesinhNew1);
  t.Field("GiayVesinhNew2", &KeoBellaToinhaVesinh::GiayVesinhNew2);
  t.Field("Bonruatay", &KeoBellaToinhaVesinh::Bonruatay);
  t.Field("soundplay", &KeoBellaToinhaVesinh::soundplay);
  t.Field("babycontrol", &KeoBellaToinhaVesinh::babycontrol);
  t.Field("effmanager", &KeoBellaToinhaVesinh::effmanager);
  t.Field("countshow", &KeoBellaToinhaVesinh::countshow);
  t.Method("MoveInScreen", &KeoBellaToinhaVesinh::MoveInScreen);
  t.Method("MoveToTarget", &KeoBellaToinhaVesinh::MoveToTarget);
  t.Method("MoveDone", &KeoBellaToinhaVesinh::MoveDone);
  t.Method("ShowTayLayGiayvesinh", &KeoBellaToinhaVesinh::ShowTayLayGiayvesinh);
  t.Method("ActiveGiayVesinh", &KeoBellaToinhaVesinh::ActiveGiayVesinh);
  t.Method("CloseTayLayGiayvesinh", &KeoBellaToinhaVesinh::CloseTayLayGiayvesinh);
  t.Method("ShowTayLayGiayvesinhAgain", &KeoBellaToinhaVesinh::ShowTayLayGiayvesinhAgain);
  t.Method("MoveToBonruatay", &KeoBellaToinhaVesinh::MoveToBonruatay);
}

}  // namespace game
