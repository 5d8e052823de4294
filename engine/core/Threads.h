#pragma once
// Whether this build may start threads.
// A browser page has threads only when it is built with shared memory (and
// served cross-origin isolated); the browser build here has none, and there a
// std::thread cannot start at all. Work that would go to a worker runs on the
// main thread instead, in slices small enough to keep a frame within its
// budget.
namespace engine {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kThreadsAvailable = false;
#else
inline constexpr bool kThreadsAvailable = true;
#endif

}  // namespace engine
