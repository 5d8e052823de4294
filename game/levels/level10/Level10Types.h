#pragma once
// The registration of level 10's script types (RegisterLevel10Types).

namespace game {

void RegisterLevel10Types();

}  // namespace game
