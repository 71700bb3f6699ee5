/*
 * Checks the queue that carries actions from any thread to the one that calls Pump. Post adds an
 * action, and Pump runs those waiting when the turn starts and returns how many it ran. The tests
 * cover order, actions that post or throw, shared actions, and posting from many threads during
 * pumping.
 */
#include "platform/services/MainThreadDispatcher.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace Corvel::Platform {
namespace {

TEST(MainThreadDispatcherTest, RunsInPostingOrderAndDefersWhatATurnPosts) {
  MainThreadDispatcher dispatcher;
  std::vector<int> ran;
  dispatcher.Post([&] { ran.push_back(1); });
  dispatcher.Post([&] {
    ran.push_back(2);
    dispatcher.Post([&] { ran.push_back(4); });  // belongs to the next turn
  });
  dispatcher.Post([&] { ran.push_back(3); });

  // Action 2 posts a fourth action while the turn is running. It isn't counted in the 3 and stays
  // pending until the next Pump, so an action that keeps reposting itself can't hold a turn open.
  EXPECT_EQ(dispatcher.Pump(), 3);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(dispatcher.PendingCount(), 1);
  EXPECT_EQ(dispatcher.Pump(), 1);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(dispatcher.Pump(), 0);
}

TEST(MainThreadDispatcherTest, AThrowingActionIsLoggedAndTheTurnGoesOn) {
  LogCapture log;
  MainThreadDispatcher dispatcher;
  int after = 0;
  dispatcher.Post([] { throw std::runtime_error("broken action"); });
  dispatcher.Post([&] { ++after; });
  dispatcher.Post(MainThreadDispatcher::Action{});  // empty: ignored
  // The throwing action counts as run and the empty one doesn't, so three posts give 2.
  EXPECT_EQ(dispatcher.Pump(), 2);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken action"));
}

TEST(MainThreadDispatcherTest, ASharedActionRunsOncePerPost) {
  MainThreadDispatcher dispatcher;
  int runs = 0;
  // Posting the same pointer twice queues two runs; entries are not merged by identity.
  auto shared = std::make_shared<const MainThreadDispatcher::Action>([&] { ++runs; });
  dispatcher.Post(shared);
  dispatcher.Post(shared);
  dispatcher.Pump();
  EXPECT_EQ(runs, 2);
}

// Many threads post while the main thread pumps: nothing is lost, nothing runs twice, and each
// thread's actions keep their order.
TEST(MainThreadDispatcherTest, ManyPostingThreadsLoseNothingAndKeepEachThreadsOrder) {
  MainThreadDispatcher dispatcher;
  constexpr int kThreads = 8;
  constexpr int kPerThread = 2000;
  std::vector<std::vector<int>> seen(kThreads);  // touched on the pumping thread only
  std::atomic<int> finished{0};
  std::vector<std::thread> threads;
  // The thread number is captured by value, because the loop variable changes while the threads
  // are running.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) dispatcher.Post([&seen, t, i] { seen[t].push_back(i); });
      ++finished;
    });
  while (finished.load() < kThreads) dispatcher.Pump();
  for (auto& thread : threads) thread.join();
  // Actions posted after the loop's last Pump may still be waiting. With all threads joined
  // nothing more can arrive, so one further turn empties the queue.
  dispatcher.Pump();

  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << "thread " << t;
    // Value i at index i rules out loss, repeats and reordering within a thread; the order between
    // threads is left open.
    for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
  EXPECT_EQ(dispatcher.PendingCount(), 0);
}

}  // namespace
}  // namespace Corvel::Platform
