#include "engine/render/DecodeWorkers.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Threads.h"

namespace engine {
namespace {
std::atomic<unsigned> decodesAtOnce{0};
}  // namespace

void SetDecodesAtOnce(unsigned count) { decodesAtOnce = count; }

unsigned DecodesAtOnce() {
  if (!kThreadsAvailable) return 1;
  if (unsigned set = decodesAtOnce) return set;
  // A first page of a few dozen images is decoding-bound; past eight the
  // longest single decode sets the wait anyway.
  return std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

void DecodeOnWorkers(std::size_t count, const std::function<void(std::size_t)>& decode,
                     const std::function<void(std::size_t)>& done) {
  const std::size_t threads = std::min<std::size_t>(DecodesAtOnce(), count);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) {
      decode(i);
      done(i);
    }
    return;
  }
  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  std::condition_variable finishedOne;
  std::vector<std::size_t> finished;
  auto work = [&] {
    for (std::size_t i; (i = next++) < count;) {
      decode(i);
      {
        std::lock_guard lock(mutex);
        finished.push_back(i);
      }
      finishedOne.notify_one();
    }
    // A failed decode left SDL's error text in this thread's own storage,
    // which SDL frees only for threads it started.
    SDL_TLSCleanup();
  };
  std::vector<std::thread> workers;
  for (std::size_t k = 0; k < threads; ++k) workers.emplace_back(work);
  for (std::size_t handed = 0; handed < count;) {
    std::vector<std::size_t> batch;
    {
      std::unique_lock lock(mutex);
      finishedOne.wait(lock, [&] { return !finished.empty(); });
      batch.swap(finished);
    }
    for (std::size_t i : batch) done(i);
    handed += batch.size();
  }
  for (auto& w : workers) w.join();
}

}  // namespace engine
