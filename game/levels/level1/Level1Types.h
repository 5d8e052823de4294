#pragma once
// The registration of level 1's script types (RegisterLevel1Types).
namespace game {
// Level 1's scripts, by the names its scene uses. Idempotent.
void RegisterLevel1Types();
}
