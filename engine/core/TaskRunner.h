#pragma once
// Work handed off the game thread, and its answer handed back to it.
//
// Post() queues `work` for the runner and `done` for the game thread: Poll(),
// called by the game thread once a frame, runs the `done` of every work that
// has finished, in the order posted. Works run one at a time in the order
// posted, so writes to one store keep their order. A work must not touch what
// the game thread uses meanwhile: it gets its inputs by value and leaves its
// result where only its `done` reads it.
//
// Where a build has no threads (the browser, unless the page is cross-origin
// isolated) the same work runs on the game thread inside Poll().
#include <functional>
#include <memory>

namespace engine {

class TaskRunner {
 public:
  virtual ~TaskRunner() = default;
  virtual void Post(std::function<void()> work, std::function<void()> done = {}) = 0;
  virtual void Poll() = 0;
  // Blocks until every work posted so far has run (not their `done`).
  virtual void Drain() = 0;
};

// Runs each work, then its `done`, inside Poll(), on the calling thread: the
// same frame as a worker at its quickest, and frame for frame the same on
// every run (scripted tests, replays). Destroying it runs the works still
// queued, so a write posted is never lost.
std::unique_ptr<TaskRunner> MakeInlineTaskRunner();
// One worker thread where the build has threads, else MakeInlineTaskRunner().
// Destroying it waits for the works posted; `done`s not yet run are dropped.
std::unique_ptr<TaskRunner> MakeWorkerTaskRunner();

}  // namespace engine
