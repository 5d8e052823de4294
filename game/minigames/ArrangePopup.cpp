/*
 * Collects finished steps and decides when the popup may close. DoneStepIndex sets a flag and
 * schedules a check, which calls ZoomIn if AllDone holds. ZoomIn does nothing here, so the closing
 * itself has to come from a derived class's override.
 */
#include "game/minigames/ArrangePopup.h"

#include <algorithm>

#include "game/base/ObjectParts.h"
#include "game/interaction/ActiveToPlay.h"

namespace game {

namespace {
constexpr float kCheckAfterSeconds = 1.f;
}

void ArrangePopup::DoneStepIndex(int indexStep) {
  // An index out of range, such as 3 in a list of three, marks nothing, yet the check is still
  // scheduled.
  if (indexStep >= 0 && static_cast<std::size_t>(indexStep) < IsDoneSteps.size())
    IsDoneSteps[static_cast<std::size_t>(indexStep)] = true;
  Invoke(&ArrangePopup::CheckDoneGrAfterFinishStep, kCheckAfterSeconds);
}

void ArrangePopup::CheckDoneGrAfterFinishStep() {
  // Flags are read after the delay, so steps finished meanwhile count too.
  if (AllDone()) ZoomIn();
}

bool ArrangePopup::AllDone() const {
  return std::all_of(IsDoneSteps.begin(), IsDoneSteps.end(), [](bool b) { return b; });
}

void ArrangePopup::PlayOwn(const engine::AudioClip& clip) { PlayClipOnce(Object(), clip, 1.f); }

void ArrangePopup::HideForLater() {
  if (auto* icon = MyIcon.Get()) icon->Active();
  Object().SetActive(false);
}

void ArrangePopup::Reflect(engine::TypeBuilder<ArrangePopup>& t) {
  t.Field("root", &ArrangePopup::root);
  t.Field("IsDoneSteps", &ArrangePopup::IsDoneSteps);
  t.Field("MyIcon", &ArrangePopup::MyIcon);
  t.Field("audio_zoomout", &ArrangePopup::audio_zoomout);
  t.Field("audio_zoomin", &ArrangePopup::audio_zoomin);
  t.Method("DoneStepIndex", &ArrangePopup::DoneStepIndex);
  t.Method("CheckDoneGrAfterFinishStep", &ArrangePopup::CheckDoneGrAfterFinishStep);
  t.Method("ZoomOut", &ArrangePopup::ZoomOut);
  t.Method("ZoomIn", &ArrangePopup::ZoomIn);
}

}  // namespace game
