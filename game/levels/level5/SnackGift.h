#pragma once
// Level 5's gifts (each with a DrapItem, an ActiveToPlay, a sprite and a trigger collider).
// Dropped on the child they are for, they stop, tell that child's wish and are
// gone; dropped on anyone else nothing happens and the DrapItem sends them
// home. A child is matched by its own object's collider; with both flags set
// the first check wins (Justin before Bella or Ivy, Bella before Ivy).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"

namespace game {

// A cup of juice, one for Bella and one for Ivy. Bella's wakes 1 s after it is
// first switched on; Ivy's waits for Ivy's wish.
class DrapNuocuongForBella_Ivy : public engine::Component {
 public:
  engine::ObjectRef Bella;
  engine::ObjectRef Ivy;
  bool IsBella = false;
  bool IsIvy = false;

  void Start() override;
  void ActiveDrap();
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  static void Reflect(engine::TypeBuilder<DrapNuocuongForBella_Ivy>& t);
};

// What a pizza and a fruit share: held, the sprite rises to the sorting layer
// "Item" (over the scene); 1 s after release (the return trip of a missed drop)
// it goes back to "BG". Drawings on the gift (a pizza's toppings: sprites of
// its direct children) go along, and share its tint (dimmed while it waits).
class SnackGift : public engine::Component {
 public:
  engine::ObjectRef Target;  // the child

  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void BackupSortingLayer();
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  // The gift reached Target: tell its wish. False when no flag matches.
  virtual bool Deliver(engine::GameObject& child) = 0;
};

class KeoBanhPizza : public SnackGift {
 public:
  bool IsForJustin = false;
  bool IsForBella = false;
  engine::ObjectRef PizzaNew;  // the pizza in that child's hands

  static void Reflect(engine::TypeBuilder<KeoBanhPizza>& t);

 protected:
  bool Deliver(engine::GameObject& child) override;
};

class KeoHoaqua : public SnackGift {
 public:
  bool IsForJustin = false;
  bool IsForIvy = false;

  static void Reflect(engine::TypeBuilder<KeoHoaqua>& t);

 protected:
  bool Deliver(engine::GameObject& child) override;
};

// The fruit and pizza buttons: the tap calls Show by name, and the button,
// its step done, leaves the room.
class PressToShowPopup : public engine::Component {
 public:
  engine::ObjectRef Popup;

  void Show();
  static void Reflect(engine::TypeBuilder<PressToShowPopup>& t);
};

}  // namespace game
