#include "game/remote/RemoteTypes.h"

#include "engine/core/Registry.h"
#include "game/remote/appreview.h"

namespace game {

void RegisterRemoteTypes() {
  engine::Registry::Register<appreview>("appreview");
}

}  // namespace game
