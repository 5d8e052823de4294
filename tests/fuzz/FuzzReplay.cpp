// Recordings: the replay file reader, and what it reads written back and read
// again (the same run both times).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/replay/Recording.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return 0; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto recording = engine::ParseRecording(std::string_view(reinterpret_cast<const char*>(data), size), error);
  if (!recording) return 0;
  std::string text = engine::HeaderLines(*recording);
  for (const auto& e : recording->events) text += engine::EventLine(e);
  if (recording->end) text += engine::EndLines(*recording->end);
  auto again = engine::ParseRecording(text, error);
  if (!again || again->events.size() != recording->events.size() || again->settings != recording->settings ||
      again->remoteValues != recording->remoteValues || again->end.has_value() != recording->end.has_value() ||
      again->seed != recording->seed || again->clock.startSeconds != recording->clock.startSeconds ||
      again->clock.utcOffsetSeconds != recording->clock.utcOffsetSeconds || again->step != recording->step || again->game != recording->game)
    std::abort();  // written text that does not read back as the same run
  for (std::size_t i = 0; i < recording->events.size(); ++i)
    if (again->events[i].frame != recording->events[i].frame || !(again->events[i].point == recording->events[i].point) ||
        again->events[i].scene != recording->events[i].scene || again->events[i].draws != recording->events[i].draws ||
        again->events[i].digest != recording->events[i].digest)
      std::abort();
  return 0;
}
