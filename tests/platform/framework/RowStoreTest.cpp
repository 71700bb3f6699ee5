#include "platform/framework/RowStore.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace Corvel::Platform::Framework {
namespace {

struct Handed {
  std::span<int> room;
  int first;
};

// Fills each run with its own numbers, so an overlap or a move shows as a changed value.
std::vector<Handed> TakeRuns(RowStore& store, const std::vector<std::size_t>& sizes, int start) {
  std::vector<Handed> runs;
  for (std::size_t size : sizes) {
    Handed h{store.Ints(size), start};
    std::iota(h.room.begin(), h.room.end(), start);
    start += static_cast<int>(size) + 1000;
    runs.push_back(h);
  }
  return runs;
}

void ExpectIntact(const std::vector<Handed>& runs, const char* what) {
  for (const Handed& h : runs)
    for (std::size_t i = 0; i < h.room.size(); ++i) ASSERT_EQ(h.room[i], h.first + static_cast<int>(i)) << what;
}

TEST(RowStore, RoomHandedOutStaysPutAndApart) {
  RowStore store;
  // Small runs, an empty one, and runs larger than a chunk, so several chunks are made.
  const std::vector<std::size_t> sizes = {3, 0, 1, 2000, 5, 1023, 1, 4096, 2};
  const auto runs = TakeRuns(store, sizes, 1);
  const std::string_view text = store.KeepCopy(std::string_view("kept text"));
  const auto later = TakeRuns(store, {7, 3000}, 900000);
  ExpectIntact(runs, "earlier runs");
  ExpectIntact(later, "later runs");
  EXPECT_EQ(text, "kept text");
}

TEST(RowStore, MovedStoreKeepsItsRoomAndTheOldOneStartsAfresh) {
  RowStore first;
  std::vector<std::uint8_t> bytes = {1, 2, 3, 4};
  const std::uint8_t* where = bytes.data();
  const std::span<const std::uint8_t> kept = first.Keep(std::move(bytes));
  EXPECT_EQ(kept.data(), where);  // taken over, not copied
  const auto runs = TakeRuns(first, {10, 20}, 1);

  RowStore second(std::move(first));
  // The old store may be used again; what it hands out now must not land in the moved room.
  const auto fresh = TakeRuns(first, {10, 20}, 50000);
  const auto moreOfSecond = TakeRuns(second, {10, 20}, 90000);
  ExpectIntact(runs, "moved runs after the old store was used again");
  ExpectIntact(moreOfSecond, "later runs of the moved store");
  ExpectIntact(fresh, "new runs of the old store");
  EXPECT_EQ(std::vector<std::uint8_t>(kept.begin(), kept.end()), (std::vector<std::uint8_t>{1, 2, 3, 4}));

  RowStore third;
  third = std::move(second);
  const auto more = TakeRuns(second, {5}, 70000);
  ExpectIntact(runs, "runs after a move assignment");
  ExpectIntact(more, "runs of the store moved from");
}

}  // namespace
}  // namespace Corvel::Platform::Framework
