// The more-games list: read, written back, and read again to the same list.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "game/remote/MoreGameData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  engine::LogCapture quiet;  // the reader says what it refuses and changes
  game::RootData list;
  std::string error;
  if (!game::ParseRootData(text, list, error)) return 0;
  game::RootData again;
  if (!game::ParseRootData(game::ToJson(list), again, error) || again.moreDatas.size() != list.moreDatas.size())
    __builtin_trap();  // what the game writes it must read back
  for (std::size_t i = 0; i < list.moreDatas.size(); ++i)
    if (again.moreDatas[i].name != list.moreDatas[i].name || again.moreDatas[i].uri != list.moreDatas[i].uri ||
        again.moreDatas[i].uriLink != list.moreDatas[i].uriLink)
      __builtin_trap();
  return 0;
}
