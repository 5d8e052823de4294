/*
 * Opens one panel of a group and closes its rivals, with a static lock that all instances share.
 * ShowMyGr takes the lock, frames the view, sends the other panels back and slides gr_active in.
 * The end of that slide calls ScrollEff, which starts the list's scroll and frees the lock; a
 * panel without a TweenManager goes there directly. holdsLock remembers which instance took the
 * lock, so that OnDestroy can free it.
 */
#include "game/interaction/CheckShowGR.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/base/Guarded.h"
#include "game/effects/TweenManager.h"
#include "game/effects/TweenScrollEff.h"
#include "game/interaction/Zoom1.h"

namespace game {

void CheckShowGR::ShowMyGr() {
  if (lockShow) return;
  lockShow = true;
  holdsLock = true;
  if (Zoom1* z = zoom.Get()) {
    switch (myzoom) {
      case TypeZoom::FullBody: z->Thunho_Fullbody(); break;
      case TypeZoom::HalfBody: z->Phongto_HalfBody(); break;
      case TypeZoom::TopHead: z->Phongto_TopHead(); break;
    }
  }
  for (const engine::ObjectRef& other : gr_disactive) {
    engine::GameObject* panel = other.Get();
    if (!panel || panel == gr_active.Get()) continue;
    if (auto* slide = panel->GetComponent<TweenManager>()) {
      // The slide ends later, when the panel may be gone, so the callback keeps a reference and
      // looks it up again instead of holding the raw pointer.
      engine::ObjectRef ref = panel;
      slide->MoveBackPositionDefault(false, [ref] {
        if (auto* p = ref.Get()) p->SetActive(false);
      });
    }
  }
  engine::GameObject* panel = gr_active.Get();
  // With no panel there is no slide to end, so the lock goes back here; otherwise every button
  // would stay dead.
  if (!panel) {
    lockShow = holdsLock = false;
    return;
  }
  panel->SetActive(true);
  engine::Log::Debug("Show Group");
  if (auto* slide = panel->GetComponent<TweenManager>())
    slide->MoveToNewPosition(false, Guarded(*this, [](CheckShowGR& me) { me.ScrollEff(); }));
  else
    ScrollEff();
}

void CheckShowGR::ScrollEff() {
  engine::Log::Debug("Finish Show");
  if (engine::GameObject* panel = gr_active.Get())
    if (engine::GameObject* list = panel->Child(0))
      if (engine::GameObject* first = list->Child(0))
        if (auto* scroll = first->GetComponent<TweenScrollEff>()) scroll->Scroll();
  lockShow = holdsLock = false;
}

// A button that does not hold the lock must leave it alone, since another one's slide may still be
// running.
void CheckShowGR::OnDestroy() {
  if (holdsLock) lockShow = holdsLock = false;
}

void CheckShowGR::CloseAllGr() {
  if (auto* panel = gr_active.Get()) panel->SetActive(false);
}

void CheckShowGR::Reflect(engine::TypeBuilder<CheckShowGR>& t) {
  t.Field("gr_active", &CheckShowGR::gr_active);
  t.Field("gr_disactive", &CheckShowGR::gr_disactive);
  t.Field("zoom", &CheckShowGR::zoom);
  t.Field("myzoom", &CheckShowGR::myzoom);
  t.Method("ShowMyGr", &CheckShowGR::ShowMyGr);
  t.Method("CloseAllGr", &CheckShowGR::CloseAllGr);
  t.Method("ScrollEff", &CheckShowGR::ScrollEff);
}

}  // namespace game
