#pragma once
// Images decoded side by side on worker threads while the main thread waits
// for them (a scene's load, a dialog opening): the wait is the longest decode,
// not the sum of them.
//
// The knob: how many decode at once. Each decode holds a whole decoded file
// while it runs (a 2000 x 1200 background is 9.6 MB), so more workers load
// faster and peak higher. Without threads (the browser build) everything runs
// in turn on the calling thread.
#include <cstddef>
#include <functional>

namespace engine {

// 0 (the default) is one a core, up to 8; 1 decodes in turn on the calling thread.
void SetDecodesAtOnce(unsigned count);
// What the next batch gets: the setting, or the default's count on this machine.
unsigned DecodesAtOnce();

// Runs decode(i) for every i < count on up to DecodesAtOnce() workers, which
// live only for this call; done(i) runs on the calling thread as each
// finishes, in the order they finish, and all have run when this returns.
// decode must not log or touch what the calling thread uses meanwhile.
void DecodeOnWorkers(std::size_t count, const std::function<void(std::size_t)>& decode,
                     const std::function<void(std::size_t)>& done);

}  // namespace engine
