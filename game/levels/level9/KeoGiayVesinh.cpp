/*
 * Each contact with the reaching hand makes Bella smile, switches on one piece of paper and sends
 * the roll home, while a release blanks just the roll's sprite for 1 s.
 */
#include "game/levels/level9/KeoGiayVesinh.h"

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/CharControl.h"
#include "game/interaction/DrapItem.h"

namespace game {

void KeoGiayVesinh::ShowSprite(bool shown) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->SetEnabled(shown);
}

void KeoGiayVesinh::OnMouseUp() {
  ShowSprite(false);
  Invoke(&KeoGiayVesinh::Backup, 1.f);
}

void KeoGiayVesinh::Backup() { ShowSprite(true); }

void KeoGiayVesinh::OnTriggerEnter2D(engine::Collider2D& other) {
  if (&other != Target.Get()) return;
  if (auto* bella = charcontrol.Get()) bella->Smile();
  // Chosen before count goes up: 0 gives Giayeff1, while 1, 2 and beyond give Giayeff2, so a
  // further delivery switches on the same second piece.
  if (auto* piece = (count == 0 ? Giayeff1 : Giayeff2).Get()) piece->SetActive(true);
  ++count;
  if (auto* drag = GetComponent<DrapItem>()) drag->Land(DrapItem::LandAt::HomeAtOnce);
}

void KeoGiayVesinh::Reflect(engine::TypeBuilder<KeoGiayVesinh>& t) {
  t.Field("Target", &KeoGiayVesinh::Target);
  t.Field("Giayeff1", &KeoGiayVesinh::Giayeff1);
  t.Field("Giayeff2", &KeoGiayVesinh::Giayeff2);
  t.Field("charcontrol", &KeoGiayVesinh::charcontrol);
  t.Field("count", &KeoGiayVesinh::count);
  t.Method("Backup", &KeoGiayVesinh::Backup);
}

}  // namespace game
