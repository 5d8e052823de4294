#pragma once
namespace game {
// Level 1's scripts, by the names its scene uses. Idempotent.
void RegisterLevel1Types();
}
