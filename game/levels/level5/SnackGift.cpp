/*
 * Handles what happens when a snack is dragged to a child. A trigger contact is compared with the
 * intended child; on a match the drag stops, the child's wish component is told to start drinking
 * or eating, and the gift is destroyed. Cups do this in their own trigger method, while pizza and
 * fruit share SnackGift's and differ only in Deliver. SnackGift also keeps the toppings in step
 * with the gift's layer and opacity. A small button script opens a popup and then hides itself.
 */
#include "game/levels/level5/SnackGift.h"

#include "engine/core/Clock.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/DrapItem.h"
#include "game/levels/level5/SnackWish.h"

namespace game {

namespace {
constexpr float kCupWakeSeconds = 1.f;
constexpr float kReturnSeconds = 1.f;

void StopDrag(engine::Component& gift) {
  if (auto* drag = gift.GetComponent<DrapItem>()) drag->StopMove(true);
}

// The gift's own sprite and those of its direct children (its toppings; the
// hint hand is a grandchild and keeps its own layer).
template <class Fn> void ForEachDrawing(engine::Component& gift, Fn&& fn) {
  if (auto* sprite = gift.GetComponent<engine::SpriteRenderer>()) fn(*sprite);
  for (engine::GameObject* child : gift.Object().Children())
    if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) fn(*sprite);
}

void SetLayer(engine::Component& gift, const char* layer) {
  ForEachDrawing(gift, [&](engine::SpriteRenderer& s) { s.sortingLayer = layer; });
}
}  // namespace

void DrapNuocuongForBella_Ivy::Start() {
  // Only Bella's cup sets a timer here. Ivy's is left for IvyDrink::ActiveDrap to wake.
  if (IsBella) Invoke(&DrapNuocuongForBella_Ivy::ActiveDrap, kCupWakeSeconds);
}

void DrapNuocuongForBella_Ivy::ActiveDrap() {
  if (auto* a = GetComponent<ActiveToPlay>()) a->Active();
}

void DrapNuocuongForBella_Ivy::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* who = &other.Object();
  // `who` comes from a reference and is not null, so an unset Bella or Ivy cannot match by
  // accident.
  if (IsBella && who == Bella.Get()) {
    StopDrag(*this);
    if (auto* w = who->GetComponent<BellaThinkNuocTraicay>()) w->RunActionUongnuoc();
  } else if (IsIvy && who == Ivy.Get()) {
    StopDrag(*this);
    if (auto* w = who->GetComponent<IvyDrink>()) w->RunActionUongnuoc();
  } else {
    // Any other contact leaves the cup alive and its drag running; the Destroy below is reached
    // only from the two accepted cases.
    return;
  }
  GetWorld().Destroy(&Object());
}

void DrapNuocuongForBella_Ivy::Reflect(engine::TypeBuilder<DrapNuocuongForBella_Ivy>& t) {
  t.Field("Bella", &DrapNuocuongForBella_Ivy::Bella);
  t.Field("Ivy", &DrapNuocuongForBella_Ivy::Ivy);
  t.Field("IsBella", &DrapNuocuongForBella_Ivy::IsBella);
  t.Field("IsIvy", &DrapNuocuongForBella_Ivy::IsIvy);
  t.Method("ActiveDrap", &DrapNuocuongForBella_Ivy::ActiveDrap);
}

// Copies the opacity every frame, so whatever fades the gift needs to touch only its own sprite.
// At an alpha of 0.5 each topping is drawn at 0.5 too, with its red, green and blue unchanged.
void SnackGift::Update() {
  auto* own = GetComponent<engine::SpriteRenderer>();
  if (!own) return;
  ForEachDrawing(*this, [&](engine::SpriteRenderer& s) { s.color.a = own->color.a; });
}

void SnackGift::OnMouseDown() {
  // A time scale of 0 means the game is paused, and a press then must not lift the gift above the
  // scene.
  if (GetWorld().Time().timeScale != 0.f) SetLayer(*this, "Item");
}

void SnackGift::OnMouseUp() { Invoke(&SnackGift::BackupSortingLayer, kReturnSeconds); }

void SnackGift::BackupSortingLayer() { SetLayer(*this, "BG"); }

void SnackGift::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject* child = Target.Get();
  if (!child || &other.Object() != child) return;
  // When no flag fits, Deliver has not stopped the drag, so the gift stays and can still go home.
  if (!Deliver(*child)) return;
  GetWorld().Destroy(&Object());
}

// Returning true tells SnackGift to destroy the dragged pizza. PizzaNew is switched on before the
// meal starts, so the child already holds the pizza that EatBegin will shrink.
bool KeoBanhPizza::Deliver(engine::GameObject& child) {
  if (IsForJustin) {
    StopDrag(*this);
    if (auto* p = PizzaNew.Get()) p->SetActive(true);
    if (auto* w = child.GetComponent<JustinEatPizza>()) w->RunActionEat();
    return true;
  }
  if (IsForBella) {
    StopDrag(*this);
    if (auto* p = PizzaNew.Get()) p->SetActive(true);
    if (auto* w = child.GetComponent<BellaThinkPizza>()) w->RunActionEat();
    return true;
  }
  return false;
}

// Works like the pizza's Deliver, except that no second object is switched on: the fruit is gone
// once the child starts to eat.
bool KeoHoaqua::Deliver(engine::GameObject& child) {
  if (IsForJustin) {
    StopDrag(*this);
    if (auto* w = child.GetComponent<JustinEatFruit>()) w->RunActionEat();
    return true;
  }
  if (IsForIvy) {
    StopDrag(*this);
    if (auto* w = child.GetComponent<IvyEatFruit>()) w->RunActionEat();
    return true;
  }
  return false;
}

void KeoBanhPizza::Reflect(engine::TypeBuilder<KeoBanhPizza>& t) {
  // Target belongs to the base class; the cast makes it a member pointer of the type this builder
  // registers.
  t.Field("Target", static_cast<engine::ObjectRef KeoBanhPizza::*>(&SnackGift::Target));
  t.Field("IsForJustin", &KeoBanhPizza::IsForJustin);
  t.Field("IsForBella", &KeoBanhPizza::IsForBella);
  t.Field("PizzaNew", &KeoBanhPizza::PizzaNew);
  t.Method("BackupSortingLayer", static_cast<void (KeoBanhPizza::*)()>(&SnackGift::BackupSortingLayer));
}

void KeoHoaqua::Reflect(engine::TypeBuilder<KeoHoaqua>& t) {
  t.Field("Target", static_cast<engine::ObjectRef KeoHoaqua::*>(&SnackGift::Target));
  t.Field("IsForJustin", &KeoHoaqua::IsForJustin);
  t.Field("IsForIvy", &KeoHoaqua::IsForIvy);
  t.Method("BackupSortingLayer", static_cast<void (KeoHoaqua::*)()>(&SnackGift::BackupSortingLayer));
}

void PressToShowPopup::Show() {
  if (auto* p = Popup.Get()) p->SetActive(true);
  // Each button serves once; left standing it would cover the gifts the
  // popup puts on the counter and pull a child back to a finished step.
  Object().SetActive(false);
}

void PressToShowPopup::Reflect(engine::TypeBuilder<PressToShowPopup>& t) {
  t.Field("Popup", &PressToShowPopup::Popup);
  // The tap looks Show up by this string, so the string and the button's setting in the scene must
  // change together.
  t.Method("Show", &PressToShowPopup::Show);
}

}  // namespace game
