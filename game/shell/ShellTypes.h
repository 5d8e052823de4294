#pragma once
// The registration of the shell's components (RegisterShellTypes).
namespace game {
// Registers the shell's components: the route, the level select screen,
// audio and level 1's icon bar (idempotent).
void RegisterShellTypes();
}
