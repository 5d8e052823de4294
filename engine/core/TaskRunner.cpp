#include "engine/core/TaskRunner.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define TINYDAY_NO_THREADS 1
#endif

namespace engine {
namespace {

struct Task {
  std::function<void()> work, done;
};

// A work that throws must not take the thread (or the game) with it.
void RunWork(const std::function<void()>& work) {
  try {
    if (work) work();
  } catch (const std::exception& e) {
    Log::Error(std::string("background work failed: ") + e.what());
  } catch (...) {
    Log::Error("background work failed");
  }
}

class InlineTaskRunner final : public TaskRunner {
 public:
  ~InlineTaskRunner() override { Drain(); }
  void Post(std::function<void()> work, std::function<void()> done) override {
    queued.push_back({std::move(work), std::move(done)});
  }
  void Poll() override {
    // A `done` may post again; that waits for the next Poll.
    std::deque<Task> due = std::move(queued);
    queued.clear();
    for (Task& t : due) {
      RunWork(t.work);
      if (t.done) t.done();
    }
  }
  void Drain() override {
    for (Task& t : queued) {
      RunWork(t.work);
      t.work = nullptr;
    }
  }

 private:
  std::deque<Task> queued;
};

#ifndef TINYDAY_NO_THREADS
class WorkerTaskRunner final : public TaskRunner {
 public:
  WorkerTaskRunner() : thread([this] { Run(); }) {}
  ~WorkerTaskRunner() override {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    thread.join();  // after the queue is empty: a posted write is never lost
  }
  void Post(std::function<void()> work, std::function<void()> done) override {
    {
      std::lock_guard lock(mutex);
      queued.push_back({std::move(work), std::move(done)});
    }
    wake.notify_all();
  }
  void Poll() override {
    std::vector<std::function<void()>> due;
    {
      std::lock_guard lock(mutex);
      due.swap(finished);
    }
    for (auto& done : due)
      if (done) done();
  }
  void Drain() override {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queued.empty() && !running; });
  }

 private:
  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping || !queued.empty(); });
      if (queued.empty()) return;  // stopping, and nothing left to do
      Task t = std::move(queued.front());
      queued.pop_front();
      running = true;
      lock.unlock();
      RunWork(t.work);
      t.work = nullptr;  // what it captured goes here, off the game thread
      lock.lock();
      running = false;
      finished.push_back(std::move(t.done));
      if (queued.empty()) idle.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable wake, idle;
  std::deque<Task> queued;
  std::vector<std::function<void()>> finished;
  bool running = false, stopping = false;
  std::thread thread;  // last: starts once the rest is made
};
#endif

}  // namespace

std::unique_ptr<TaskRunner> MakeInlineTaskRunner() { return std::make_unique<InlineTaskRunner>(); }

std::unique_ptr<TaskRunner> MakeWorkerTaskRunner() {
#ifdef TINYDAY_NO_THREADS
  return MakeInlineTaskRunner();
#else
  return std::make_unique<WorkerTaskRunner>();
#endif
}

}  // namespace engine
