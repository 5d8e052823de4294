/*
 * Holds the inline and the worker task runner to one contract. Posted work runs in posting order,
 * on the calling thread or on another one, and its answer waits until the game thread calls Poll.
 * Destroying a runner finishes its queued work but drops the answers not yet polled.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TaskRunner.h"

namespace engine {
namespace {

struct Kind {
  const char* name;
  std::unique_ptr<TaskRunner> (*make)();
  bool offThread;
};
const Kind kinds[] = {{"inline", MakeInlineTaskRunner, false}, {"worker", MakeWorkerTaskRunner, true}};

// Polls until `done` holds, a bounded number of rounds.
bool PollUntil(TaskRunner& r, const std::function<bool()>& done) {
  // Each round sleeps at least 1 ms, so a stuck runner fails the test after some two seconds
  // instead of hanging it.
  for (int i = 0; i < 2000 && !done(); ++i) {
    r.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

TEST(TaskRunner, WorksRunInOrderAndTheirAnswersArriveOnlyInPollOnTheGameThread) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    auto runner = k.make();
    const auto game = std::this_thread::get_id();
    // Guards worked and workThreads, which the worker fills; the answer vectors go without, as
    // Poll runs answers on the game thread.
    std::mutex m;
    std::vector<int> worked, answered;
    std::vector<std::thread::id> workThreads, doneThreads;
    for (int i = 0; i < 20; ++i)
      runner->Post(
          [&, i] {
            std::lock_guard lock(m);
            worked.push_back(i);
            workThreads.push_back(std::this_thread::get_id());
          },
          [&, i] {
            answered.push_back(i);
            doneThreads.push_back(std::this_thread::get_id());
          });
    runner->Drain();
    EXPECT_TRUE(answered.empty()) << "no answer outside Poll";
    ASSERT_TRUE(PollUntil(*runner, [&] { return answered.size() == 20; }));
    std::vector<int> inOrder(20);
    for (int i = 0; i < 20; ++i) inOrder[i] = i;
    EXPECT_EQ(worked, inOrder);
    EXPECT_EQ(answered, inOrder);
    for (auto id : doneThreads) EXPECT_EQ(id, game);
    for (auto id : workThreads) EXPECT_EQ(id != game, k.offThread);
  }
}

TEST(TaskRunner, DestroyingItFinishesThePostedWorkAndAThrowingWorkIsAnErrorLine) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    LogCapture log;
    std::atomic<int> ran{0};
    bool answered = false;
    {
      // Scoped inside the log, counter and flag: the destructor still runs work that refers to
      // them.
      auto runner = k.make();
      // Posted first, so the 50 works behind it show that a throw does not stop the queue.
      runner->Post([] { throw std::runtime_error("bad document"); });
      for (int i = 0; i < 50; ++i)
        runner->Post([&] {
          std::this_thread::sleep_for(std::chrono::microseconds(200));
          ++ran;
        }, [&] { answered = true; });
    }
    EXPECT_EQ(ran, 50) << "a write posted is never lost";
    EXPECT_FALSE(answered) << "no answer after the runner is gone";
    EXPECT_TRUE(log.Contains("background work failed: bad document"));
  }
}

}  // namespace
}  // namespace engine
