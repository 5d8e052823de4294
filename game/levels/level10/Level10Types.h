#pragma once

namespace game {

void RegisterLevel10Types();

}  // namespace game
