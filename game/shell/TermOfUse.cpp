/*
 * Records the acceptance under one settings key, which Accepted reads back, and opens the home
 * page from the gate's callback.
 */
#include "game/shell/TermOfUse.h"

#include "engine/platform/Services.h"
#include "game/base/Guarded.h"
#include "game/base/ParentalGate.h"
#include "game/shell/Route.h"
#include "game/base/Settings.h"

namespace game {

bool TermOfUse::Accepted() { return Settings().GetInt(keys::TermOfUseAccepted, 0) == 1; }

void TermOfUse::Awake() {
  // An address set in the scene data wins over the configured one.
  if (LINKKVO.empty()) LINKKVO = engine::Platform().config.homePageUrl;
}

void TermOfUse::OpenLinkHome() {
  ParentalGate::Ask(Guarded(*this, [](TermOfUse& me) {
    if (engine::Device* device = engine::Platform().device) device->OpenUrl(me.LINKKVO);
  }));
}

void TermOfUse::PressOK() {
  // Stored before the scene change, so Accepted can already answer true when "HomeLoading" starts.
  Settings().SetInt(keys::TermOfUseAccepted, 1);
  LoadScene("HomeLoading");
}

void TermOfUse::Reflect(engine::TypeBuilder<TermOfUse>& t) {
  t.Field("LINKKVO", &TermOfUse::LINKKVO);
  t.Method("OpenLinkHome", &TermOfUse::OpenLinkHome);
  t.Method("PressOK", &TermOfUse::PressOK);
}

}  // namespace game
