#pragma once
// Registers the remote-content components: remote configuration, the more-games places, the store review prompt.
namespace game {
void RegisterRemoteTypes();
}
