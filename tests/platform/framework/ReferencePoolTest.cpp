/*
 * Checks the global ReferencePool: records are cleared on release, reused by later acquires and
 * counted per type. Bad releases, such as a second one or a record the pool didn't make, must be
 * logged without changing the pool. The last test runs many threads through it and checks that the
 * totals add up.
 */
#include "platform/framework/ReferencePool.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace Corvel::Platform::Framework {
namespace {

// Each test uses its own record type; counts are compared with those at the test's start, as
// the pool is global and outlives a test.
template <int N>
class PooledRecord : public IReference {
 public:
  int payload = 0;
  // Not reset by Clear, so a test can tell exactly how many times the pool cleared the record.
  int clears = 0;
  void Clear() override {
    payload = 0;
    ++clears;
  }
};

TEST(ReferencePoolTest, ReleasedRecordComesBackClearedAndIsReused) {
  using Record = PooledRecord<1>;
  const auto before = ReferencePool::GetInfo<Record>();
  Record* first = ReferencePool::Acquire<Record>();
  first->payload = 42;
  const int clears = first->clears;
  ReferencePool::Release(first);
  // The pool keeps a released record instead of deleting it, so the old pointer can still be read
  // here.
  EXPECT_EQ(first->payload, 0);
  EXPECT_EQ(first->clears, clears + 1);

  Record* again = ReferencePool::Acquire<Record>();
  EXPECT_EQ(again, first);
  Record* other = ReferencePool::Acquire<Record>();
  // `first` is out again, so a further acquire must give another record.
  EXPECT_NE(other, first);

  const auto info = ReferencePool::GetInfo<Record>();
  // Three acquires and one release since `before` leave two in use.
  EXPECT_EQ(info.usingCount, before.usingCount + 2);
  EXPECT_EQ(info.acquireCount, before.acquireCount + 3);
  EXPECT_EQ(info.releaseCount, before.releaseCount + 1);
  ReferencePool::Release(again);
  ReferencePool::Release(other);
}

TEST(ReferencePoolTest, DoubleReleaseIsLoggedAndIgnored) {
  using Record = PooledRecord<2>;
  Record* r = ReferencePool::Acquire<Record>();
  ReferencePool::Release(r);
  // Taken after the valid release, so the second one must leave these numbers as they are.
  const auto released = ReferencePool::GetInfo<Record>();
  const int clears = r->clears;
  LogCapture log;
  ReferencePool::Release(r);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "released twice"));
  EXPECT_EQ(r->clears, clears);
  const auto info = ReferencePool::GetInfo<Record>();
  EXPECT_EQ(info.unusedCount, released.unusedCount);
  EXPECT_EQ(info.releaseCount, released.releaseCount);
  // The record is in the pool once: two acquires give two different records.
  Record* a = ReferencePool::Acquire<Record>();
  Record* b = ReferencePool::Acquire<Record>();
  // Had the second release stored the record again, both acquires could return the same pointer.
  EXPECT_NE(a, b);
  ReferencePool::Release(a);
  ReferencePool::Release(b);
}

TEST(ReferencePoolTest, ForeignRecordIsLoggedAndIgnoredAndNullIsSilent) {
  using Record = PooledRecord<3>;
  // If the pool accepted this record, it would later hand out a pointer to a dead stack frame.
  Record onStack;
  LogCapture log;
  ReferencePool::Release(&onStack);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "did not make"));
  EXPECT_EQ(onStack.clears, 0);
  // Compared with zero because this test acquires no record of its type.
  EXPECT_EQ(ReferencePool::GetInfo<Record>().unusedCount, 0);

  log.ClearLines();
  ReferencePool::Release(nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST(ReferencePoolTest, ConcurrentAcquireAndReleaseKeepCountsConsistent) {
  using Record = PooledRecord<4>;
  constexpr int kThreads = 8;
  constexpr int kRounds = 2000;
  const auto before = ReferencePool::GetInfo<Record>();
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([] {
      for (int i = 0; i < kRounds; ++i) {
        Record* a = ReferencePool::Acquire<Record>();
        Record* b = ReferencePool::Acquire<Record>();
        // Writes to both records, so two threads handed the same one would race on it.
        a->payload = b->payload = i + 1;
        ReferencePool::Release(b);
        ReferencePool::Release(a);
      }
    });
  // The counts are final only once every thread has finished.
  for (auto& t : threads) t.join();
  auto info = ReferencePool::GetInfo<Record>();
  EXPECT_EQ(info.usingCount, 0);
  // 8 threads x 2000 rounds x 2 records make 32000 acquires and as many releases.
  EXPECT_EQ(info.acquireCount, before.acquireCount + kThreads * kRounds * 2);
  EXPECT_EQ(info.releaseCount, before.releaseCount + kThreads * kRounds * 2);
  // Never more records than could be out at once.
  EXPECT_LE(info.unusedCount, kThreads * 2);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
