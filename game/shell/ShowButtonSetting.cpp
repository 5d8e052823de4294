/*
 * One flag, IsShow, decides what a press does: a closed group opens once the gate's callback runs,
 * an open one closes at once. Show, Disable and Default move the animation alone and leave IsShow
 * as it is.
 */
#include "game/shell/ShowButtonSetting.h"

#include "game/base/Guarded.h"
#include "game/base/ParentalGate.h"

namespace game {

void ShowButtonSetting::Setting() {
  if (IsShow) {
    IsShow = false;
    Disable();
    return;
  }
  ParentalGate::Ask(Guarded(*this, [](ShowButtonSetting& me) {
    // IsShow is tested again because it may have changed between the question and the answer; a
    // group already open is not opened twice.
    if (me.IsShow) return;
    me.IsShow = true;
    me.Show();
  }));
}

void ShowButtonSetting::SetState(int state) {
  if (ani) ani->SetState(state);
}

void ShowButtonSetting::Show() { SetState(1); }
void ShowButtonSetting::Disable() { SetState(2); }
void ShowButtonSetting::Default() { SetState(0); }

void ShowButtonSetting::OpenReview() {
  if (!IsShow) return;
  IsShow = false;
  Disable();
  // The group has been told to close by now, even when no prompt is set.
  if (!reviewPB.Empty()) engine::Instantiate(reviewPB);
}

void ShowButtonSetting::Reflect(engine::TypeBuilder<ShowButtonSetting>& t) {
  t.Field("ani", &ShowButtonSetting::ani);
  t.Field("IsShow", &ShowButtonSetting::IsShow);
  t.Field("reviewPB", &ShowButtonSetting::reviewPB);
  t.Method("Setting", &ShowButtonSetting::Setting);
  t.Method("Show", &ShowButtonSetting::Show);
  t.Method("Disable", &ShowButtonSetting::Disable);
  t.Method("Default", &ShowButtonSetting::Default);
  t.Method("OpenReview", &ShowButtonSetting::OpenReview);
}

}  // namespace game
