/*
 * Animates the shape panel and decides, once it has shrunk, whether the popup waits for another
 * visit or hands the level on. ZoomIn leads to CheckDonePopup through the tween's completion, and
 * a finished set leads from there to FinishXephinh by a delayed call. The done flags and the
 * hiding come from ArrangePopup.
 */
#include "game/minigames/PopUpXephinh.h"

#include "engine/core/World.h"
#include "engine/tween/Tween.h"
#include "game/base/Guarded.h"
#include "game/interaction/NextPieceHint.h"

namespace game {

namespace {
constexpr float kGrowSeconds = 1.f;
constexpr float kShrinkSeconds = 0.7f;
constexpr float kNextGroupAfterSeconds = 2.f;
const engine::Vec2 kSmall{0.1f, 0.1f};
}  // namespace

void PopUpXephinh::Awake() {
  if (auto* panel = root.Get()) panel->SetLocalScale(kSmall);
}

void PopUpXephinh::ZoomOut() {
  engine::GameObject* panel = root.Get();
  if (!panel) return;
  PlayOwn(audio_zoomout);
  engine::Tween::Scale(*panel, {1, 1}, kGrowSeconds).SetEase(engine::Ease::OutBounce);
  ShowNextPieceHint(*panel);
}

void PopUpXephinh::ZoomIn() {
  // Pending delayed calls are dropped first, even if there turns out to be no panel to shrink.
  CancelInvoke();
  engine::GameObject* panel = root.Get();
  if (!panel) return;
  PlayOwn(audio_zoomin);
  engine::Tween::Scale(*panel, kSmall, kShrinkSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete(Guarded(*this, [](PopUpXephinh& me) { me.CheckDonePopup(); }));
}

void PopUpXephinh::CheckDonePopup() {
  if (!AllDone()) {
    HideForLater();
    return;
  }
  // Zero scale hides the popup while keeping it alive for the delayed call on the next line.
  Object().SetLocalScale({0, 0});
  Invoke(&PopUpXephinh::FinishXephinh, kNextGroupAfterSeconds);
}

void PopUpXephinh::FinishXephinh() {
  // The new group is on before the old one goes, so the level is not left with neither.
  if (auto* g = gr3.Get()) g->SetActive(true);
  if (auto* g = gr2.Get()) GetWorld().Destroy(g);
}

void PopUpXephinh::Reflect(engine::TypeBuilder<PopUpXephinh>& t) {
  t.Base<ArrangePopup>();
  t.Field("gr2", &PopUpXephinh::gr2);
  t.Field("gr3", &PopUpXephinh::gr3);
  t.Method("CheckDonePopup", &PopUpXephinh::CheckDonePopup);
  t.Method("FinishXephinh", &PopUpXephinh::FinishXephinh);
}

}  // namespace game
