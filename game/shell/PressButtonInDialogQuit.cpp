/*
 * Passes a press on as a named message. A UI button's listener and OnMouseDown both end in Send,
 * so the two kinds of button behave alike.
 */
#include "game/shell/PressButtonInDialogQuit.h"

#include "engine/render/UIButton.h"
#include "game/base/Guarded.h"

namespace game {

void PressButtonInDialogQuit::Awake() {
  if (auto* button = GetComponent<engine::UIButton>())
    button->AddListener(Guarded(*this, [](PressButtonInDialogQuit& me) { me.Send(); }));
}

void PressButtonInDialogQuit::OnMouseDown() { Send(); }

void PressButtonInDialogQuit::Send() {
  // With no receiver or an empty message, the press does nothing.
  if (OJReceive && !mess.empty()) OJReceive->SendMessage(mess);
}

void PressButtonInDialogQuit::Reflect(engine::TypeBuilder<PressButtonInDialogQuit>& t) {
  t.Field("mess", &PressButtonInDialogQuit::mess);
  t.Field("OJReceive", &PressButtonInDialogQuit::OJReceive);
}

}  // namespace game
