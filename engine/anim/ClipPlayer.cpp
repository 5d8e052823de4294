#include "engine/anim/ClipPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// A tiny looping clip under a long frame would otherwise spin: past this many
// passes in one step the rest of the step is skipped without events.
constexpr int kMaxPassesPerStep = 1000;
}  // namespace

void ClipPlayer::Start(std::shared_ptr<const AnimClip> newClip, bool loops) {
  clip = std::move(newClip);
  loop = loops;
  head = 0;
  elapsed = 0;
  finished = false;
}

bool ClipPlayer::Fire(float from, float to, bool takeEnd, const EventSink& fire) const {
  // Copy the clip handle: an event may switch this player to another clip.
  std::shared_ptr<const AnimClip> keep = clip;
  const auto& events = keep->events;
  auto it = std::lower_bound(events.begin(), events.end(), from,
                             [](const AnimEvent& e, float t) { return e.time < t; });
  for (; it != events.end() && (it->time < to || (takeEnd && it->time <= to)); ++it)
    if (!fire(*it)) return false;
  return true;
}

float ClipPlayer::Advance(float dt, const EventSink& fire) {
  if (!clip || dt <= 0) return -1;
  elapsed += dt;
  if (finished) return -1;
  float length = clip->length;
  if (!loop || length <= 0) {
    float from = head, to = head + dt;
    if (to < length) {
      head = to;
      Fire(from, to, false, fire);
      return -1;
    }
    head = length;
    finished = true;
    if (!Fire(from, length, true, fire)) return -1;
    return to - length;
  }
  float left = dt;
  for (int pass = 0;; ++pass) {
    float from = head, to = head + left;
    if (to < length) {
      head = to;
      Fire(from, to, false, fire);
      return -1;
    }
    left = to - length;
    head = 0;
    if (!Fire(from, length, true, fire)) return -1;
    if (pass >= kMaxPassesPerStep) {
      head = std::fmod(left, length);
      return -1;
    }
  }
}

void ClipPlayer::Sample(GameObject& root) const {
  if (clip) SampleClip(*clip, root, head);
}

}  // namespace engine
