#include "game/minigames/PopupLamPizza.h"

#include "engine/core/World.h"
#include "game/base/Guarded.h"
#include "game/characters/BabyControl.h"
#include "game/effects/EffDoneAction.h"
#include "game/interaction/ActiveToPlay.h"
#include "game/interaction/ZoomLv5.h"
#include "game/minigames/PopupPanel.h"
#include "game/shell/SoundEffect.h"

namespace game {

namespace {
constexpr float kPanelSeconds = 1.f;

void Wake(const engine::ObjectRef& object) {
  if (auto* o = object.Get())
    if (auto* a = o->GetComponent<ActiveToPlay>()) a->Active();
}

// `shown` is also the index of the next hidden piece, so it must be below the size before it is
// used. An empty list is full from the start and does not hold back the done button.
bool Full(const std::vector<engine::ObjectRef>& pieces, int shown) {
  return shown >= static_cast<int>(pieces.size());
}
}  // namespace

void PopupLamPizza::Awake() {
  if (auto* r = root.Get()) r->SetLocalScale({0.01f, 0.01f});
}

void PopupLamPizza::Start() {
  PlayPanelClip(Object(), zoomout, true);
  if (auto* r = root.Get()) GrowPanel(*r, kPanelSeconds, engine::Ease::Linear);
  ShowNextBowlHint();
}

void PopupLamPizza::ShowNextBowlHint() {
  const bool full[] = {Full(NguyenlieuThit, indexThitShowCurrent), Full(NguyenlieuRau, indexRauShowCurrent),
                       Full(NguyenlieuPhugia, indexPhugiaShowCurrent)};
  bool shown = false;
  for (std::size_t bowl = 0; bowl < BowlHints.size(); ++bowl) {
    const bool next = !shown && bowl < 3 && !full[bowl];
    if (auto* hand = BowlHints[bowl].Get()) hand->SetActive(next);
    shown = shown || next;
  }
}

void PopupLamPizza::AddPiece(std::vector<engine::ObjectRef>& pieces, int& shown) {
  PraisePiece(soundplay.Get(), babycontrol.Get());
  if (auto* e = effmanager.Get()) e->CreatEff(&Object());
  if (!Full(pieces, shown)) {
    if (auto* piece = pieces[static_cast<std::size_t>(shown)].Get()) piece->SetActive(true);
    ++shown;
  }
  ShowNextBowlHint();
  if (!doneWoken && Full(NguyenlieuThit, indexThitShowCurrent) && Full(NguyenlieuRau, indexRauShowCurrent) &&
      Full(NguyenlieuPhugia, indexPhugiaShowCurrent)) {
    doneWoken = true;
    Wake(BtDone);
  }
}

void PopupLamPizza::ShowNguyenlieuThit() { AddPiece(NguyenlieuThit, indexThitShowCurrent); }
void PopupLamPizza::ShowNguyenlieuRau() { AddPiece(NguyenlieuRau, indexRauShowCurrent); }
void PopupLamPizza::ShowNguyenlieuPhugia() { AddPiece(NguyenlieuPhugia, indexPhugiaShowCurrent); }

void PopupLamPizza::ServeAsMade() {
  for (const auto* kind : {&NguyenlieuThit, &NguyenlieuRau, &NguyenlieuPhugia})
    for (const auto& piece : *kind) {
      const engine::GameObject* made = piece.Get();
      if (!made) continue;
      for (const auto& served : ServedPizzas)
        if (engine::GameObject* pizza = served.Get())
          for (engine::GameObject* copy : pizza->Children())
            if (copy->Name() == made->Name()) copy->SetActive(made->ActiveSelf());
    }
}

void PopupLamPizza::ClosePopup() {
  if (closing) return;
  closing = true;
  ServeAsMade();
  if (auto* p = PizzaForJustin.Get()) p->SetActive(true);
  if (auto* p = PizzaForBella.Get()) p->SetActive(true);
  PlayPanelClip(Object(), zoomin, true);
  auto* r = root.Get();
  if (!r) {
    CloseDone();
    return;
  }
  ShrinkPanel(*r, {0, 0}, kPanelSeconds, Guarded(*this, [](PopupLamPizza& self) { self.CloseDone(); }));
}

// Justin's pizza was switched on in ClosePopup but is woken only here, once the panel is out of
// the way. Bella's is shown and not woken.
void PopupLamPizza::CloseDone() {
  Wake(PizzaForJustin);
  if (auto* z = Zoom.Get())
    if (auto* zoom = z->GetComponent<ZoomLv5>()) zoom->ZoomPizzaBack();
  GetWorld().Destroy(&Object());
}

void PopupLamPizza::Reflect(engine::TypeBuilder<PopupLamPizza>& t) {
  t.Field("root", &PopupLamPizza::root);
  t.Field("soundplay", &PopupLamPizza::soundplay);
  t.Field("effmanager", &PopupLamPizza::effmanager);
  t.Field("babycontrol", &PopupLamPizza::babycontrol);
  t.Field("Zoom", &PopupLamPizza::Zoom);
  t.Field("zoomout", &PopupLamPizza::zoomout);
  t.Field("zoomin", &PopupLamPizza::zoomin);
  t.Field("NguyenlieuThit", &PopupLamPizza::NguyenlieuThit);
  t.Field("NguyenlieuRau", &PopupLamPizza::NguyenlieuRau);
  t.Field("NguyenlieuPhugia", &PopupLamPizza::NguyenlieuPhugia);
  t.Field("PizzaForJustin", &PopupLamPizza::PizzaForJustin);
  t.Field("PizzaForBella", &PopupLamPizza::PizzaForBella);
  t.Field("BtDone", &PopupLamPizza::BtDone);
  t.Field("BowlHints", &PopupLamPizza::BowlHints);
  t.Field("ServedPizzas", &PopupLamPizza::ServedPizzas);
  t.Field("indexThitShowCurrent", &PopupLamPizza::indexThitShowCurrent);
  t.Field("indexRauShowCurrent", &PopupLamPizza::indexRauShowCurrent);
  t.Field("indexPhugiaShowCurrent", &PopupLamPizza::indexPhugiaShowCurrent);
  t.Method("ShowNguyenlieuThit", &PopupLamPizza::ShowNguyenlieuThit);
  t.Method("ShowNguyenlieuRau", &PopupLamPizza::ShowNguyenlieuRau);
  t.Method("ShowNguyenlieuPhugia", &PopupLamPizza::ShowNguyenlieuPhugia);
  t.Method("ClosePopup", &PopupLamPizza::ClosePopup);
  t.Method("CloseDone", &PopupLamPizza::CloseDone);
}

}  // namespace game
